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

  const std::vector<boost::intrusive_ptr<FACE>>& Faces() const { return myFaces; }
  const std::vector<boost::intrusive_ptr<EDGE>>& Edges() const { return myEdges; }
  const std::vector<boost::intrusive_ptr<ATTRIB>>& Attributes() const { return myAttributes; }
  void AddFace(const boost::intrusive_ptr<FACE>& theFace) { myFaces.push_back(theFace); }
  void AddEdge(const boost::intrusive_ptr<EDGE>& theEdge) { myEdges.push_back(theEdge); }
  void AddAttribute(const boost::intrusive_ptr<ATTRIB>& theAttribute) { myAttributes.push_back(theAttribute); }

  //! Enters the body, then its faces and its edges.
  void Accept(ParaBase_EntityVisitor& theVisitor) override;

private:
  Kind myKind;
  std::array<double, 6> myParameters;
  std::vector<boost::intrusive_ptr<FACE>> myFaces;
  std::vector<boost::intrusive_ptr<EDGE>> myEdges;
  std::vector<boost::intrusive_ptr<ATTRIB>> myAttributes;
};

} // namespace internal
} // namespace telva

#endif
