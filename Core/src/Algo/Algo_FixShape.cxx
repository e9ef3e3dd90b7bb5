#include <telva/Algo_FixShape.hxx>

#include <telva/Base_ProgressScope.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <ShapeBuild_ReShape.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Shell.hxx>

#include <algorithm>

namespace telva {
namespace internal {

//==============================================================================
TopoDS_Shape FixShape(const TopoDS_Shape& theShape, double theTolerance, Base_ProgressScope& theScope,
                      opencascade::handle<BRepTools_ReShape>& theHistory)
{
  opencascade::handle<ShapeBuild_ReShape> aContext = new ShapeBuild_ReShape();
  opencascade::handle<ShapeFix_Shape> aFix = new ShapeFix_Shape();
  aFix->Init(theShape);
  aFix->SetContext(aContext);
  aFix->SetPrecision(theTolerance);
  aFix->SetMinTolerance(theTolerance);
  // Edges built from file data may be off by more than the accuracy; let fixing widen tolerances, within
  // reason, rather than drop them.
  aFix->SetMaxTolerance(std::max(theTolerance * 1000.0, 1.0e-3));
  // Faces of a shape that checks valid are left as they are. Fixing a face checks every wire for
  // self-intersection, one face after the other, which is most of the time healing takes; the check
  // runs on all cores. Shells, solids and tolerances are still fixed.
  if (BRepCheck_Analyzer(theShape, Standard_True, Standard_True).IsValid()) {
    aFix->FixShellTool()->FixFaceMode() = 0;
    aFix->FixFreeFaceMode() = 0;
  }
  aFix->Perform();
  theHistory = aContext;
  theScope.Close();
  return aFix->Shape();
}

} // namespace internal
} // namespace telva
