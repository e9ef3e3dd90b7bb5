#ifndef _Algo_Wire_HeaderFile
#define _Algo_Wire_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/Base_Macros.hxx>

#include <TopAbs_Orientation.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Wire.hxx>

#include <vector>

namespace telva {
namespace internal {

//! Wires grouped into the faces they bound.
class TELVA_EXPORT Algo_Wire
{
public:
  typedef std::vector<TopoDS_Wire, telva::Base_Allocator<TopoDS_Wire>> WireList;
  typedef std::vector<WireList, telva::Base_Allocator<WireList>> WireGroups;

  //! One group per outer wire, in their order: the outer wire first, then the inner wires that lie
  //! inside it (in the surface's parameters, as the pcurves on theFace's surface place them). An inner
  //! wire that lies inside no outer wire joins the first group. theOrientation is the orientation the
  //! wires will take in their faces (REVERSED: each wire is reversed when added).
  static WireGroups GroupWires(const WireList& theOuter, const WireList& theInner, const TopoDS_Face& theFace,
                               TopAbs_Orientation theOrientation);
};

} // namespace internal
} // namespace telva

#endif
