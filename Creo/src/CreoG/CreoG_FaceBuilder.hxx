#ifndef _CreoG_FaceBuilder_HeaderFile
#define _CreoG_FaceBuilder_HeaderFile

#include <CreoG_EdgeBuilder.hxx>

#include <telva/Base_Allocator.hxx>

#include <Standard_Transient.hxx>
#include <TopoDS_Wire.hxx>

#include <boost/intrusive_ptr.hpp>

#include <vector>

namespace telva {
namespace internal {

class Base_GDriverContext;
class CreoSchema_Contour;

//! The wire of one loop of a face.
struct CreoG_ContourWire
{
  TopoDS_Wire Wire;
  //! The loop is an outer one.
  bool IsOuter;
};

typedef std::vector<CreoG_ContourWire, telva::Base_Allocator<CreoG_ContourWire>> CreoG_ContourWireList;

//! A face record with its primitive surface and loops: a TopoDS_HShape of one face, or of a compound
//! of faces when the face has two or more outer loops. Edges are shared through the pass's edge map.
void SurfaceDriver(const boost::intrusive_ptr<CreoSchema_Surface>& theEntity,
                   opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext);

//! The wires of the face's loops that have a first edge, in loop order, each reversed.
CreoG_ContourWireList BuildFaceWires(const CreoSchema_Surface& theFace, const CreoG_FaceBuildContext& theContext,
                                     std::size_t theMaxSteps);

//! The wire of one loop, walked from its first edge along the next edges on the face. The walk ends
//! open at a missing next edge, at an edge reached a second time, or after theMaxSteps edges.
TopoDS_Wire BuildContourWire(const CreoSchema_Contour& theContour, const CreoG_FaceBuildContext& theContext,
                             std::size_t theMaxSteps);

} // namespace internal
} // namespace telva

#endif
