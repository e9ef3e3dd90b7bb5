#ifndef _ParaBase_BODY_HeaderFile
#define _ParaBase_BODY_HeaderFile

#include <telva/ParaBase_ATTRIB.hxx>
#include <telva/ParaBase_EDGE.hxx>
#include <telva/ParaBase_FACE.hxx>

#include <array>
#include <vector>

namespace telva {
namespace internal {

//! A solid body: one simple exact solid, its faces and edges (numbered as the solid's own topology
//! lists them) and its attributes.
class TELVA_EXPORT BODY : public ParaBase_Entity
{
  DEFINE_STANDARD_RTTIEXT(BODY, ParaBase_Entity)
public:
  enum Kind
  {
    Box,      //!< corner x y z, extents dx dy dz
    Cylinder, //!< base centre x y z, radius, height along +Z
    Sphere    //!< centre x y z, radius
  };

  BODY(int theIndex, Kind theKind, const std::array<double, 6>& theParameters)
    : ParaBase_Entity(theIndex), myKind(theKind), myParameters(theParameters)
  {
  }
  ~BODY() override;

  Kind ShapeKind() const { return myKind; }
  const std::array<double, 6>& Parameters() const { return myParameters; }

  const std::vector<Handle(FACE)>& Faces() const { return myFaces; }
  const std::vector<Handle(EDGE)>& Edges() const { return myEdges; }
  const std::vector<Handle(ATTRIB)>& Attributes() const { return myAttributes; }
  void AddFace(const Handle(FACE)& theFace) { myFaces.push_back(theFace); }
  void AddEdge(const Handle(EDGE)& theEdge) { myEdges.push_back(theEdge); }
  void AddAttribute(const Handle(ATTRIB)& theAttribute) { myAttributes.push_back(theAttribute); }

  //! Enters the body, then its faces and its edges.
  void Accept(ParaBase_EntityVisitor& theVisitor) override;

private:
  Kind myKind;
  std::array<double, 6> myParameters;
  std::vector<Handle(FACE)> myFaces;
  std::vector<Handle(EDGE)> myEdges;
  std::vector<Handle(ATTRIB)> myAttributes;
};

} // namespace internal
} // namespace telva

#endif
