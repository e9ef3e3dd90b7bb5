#include <telva/ParaModelXDEG_BRepRepresentationProvider.hxx>

#include <ParaBase_Texts.hxx>

#include <telva/Base_Logger.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Solid.hxx>
#include <gp_Ax2.hxx>

#include <string>

namespace telva {
namespace internal {

namespace {

TopoDS_Shape buildSolid(const BODY& theBody)
{
  const std::array<double, 6>& p = theBody.Parameters();
  switch (theBody.ShapeKind()) {
    case BODY::Box:
      return BRepPrimAPI_MakeBox(gp_Pnt(p[0], p[1], p[2]), p[3], p[4], p[5]).Solid();
    case BODY::Cylinder:
      return BRepPrimAPI_MakeCylinder(gp_Ax2(gp_Pnt(p[0], p[1], p[2]), gp::DZ()), p[3], p[4]).Solid();
    case BODY::Sphere:
      return BRepPrimAPI_MakeSphere(gp_Pnt(p[0], p[1], p[2]), p[3]).Solid();
  }
  return TopoDS_Shape();
}

//! Binds the body's faces and edges, in order, to those of the solid as its topology lists them.
template <typename Entities>
void bindSubshapes(const Entities& theEntities, const TopoDS_Shape& theSolid, TopAbs_ShapeEnum theType,
                   ParaModelXDEG_Generator& theGenerator)
{
  TopTools_IndexedMapOfShape aMap;
  TopExp::MapShapes(theSolid, theType, aMap);
  const int aCount = std::min(static_cast<int>(theEntities.size()), aMap.Extent());
  for (int i = 0; i < aCount; ++i) {
    theGenerator.Bind(theEntities[static_cast<std::size_t>(i)].get(), aMap(i + 1));
  }
}

} // namespace

void ParaModelXDEG_BRepRepresentationProvider::Feed(const std::shared_ptr<ParaBase_Model>& /*theModel*/,
                                                    const std::vector<BODY*>& theBodies,
                                                    const Base_UTF16String& /*theName*/,
                                                    const Para_ReaderParameters& /*theParameters*/,
                                                    const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                                                    Base_ProgressStatus& theStatus,
                                                    ModelData_BRepRepresentation& theRepresentation,
                                                    ModelData_AppearanceRepository& /*theAppearances*/)
{
  std::vector<BODY*> aConverted;
  std::vector<ParaModelXDEG_SubshapeContext::GeneratorRecord> aGenerators;
  for (BODY* aBody : theBodies) {
    if (theStatus.WasCanceled()) {
      break;
    }
    if (!aBody) {
      continue;
    }
    auto aGenerator = std::make_shared<ParaModelXDEG_Generator>();
    TopoDS_Shape aSolid;
    try {
      aSolid = buildSolid(*aBody);
      if (aSolid.IsNull()) {
        continue;
      }
      aGenerator->Bind(aBody, aSolid);
      bindSubshapes(aBody->Faces(), aSolid, TopAbs_FACE, *aGenerator);
      bindSubshapes(aBody->Edges(), aSolid, TopAbs_EDGE, *aGenerator);
    } catch (const Standard_Failure& aFailure) {
      Base_Logger& aLogger = Base_Logger::GlobalInstance();
      if (aLogger.CanAccept(4)) {
        aLogger.ForcedLog(4,
                          Base_UTF16String(std::string(ParaBase_Texts::BodyFailedMessage)
                                           + (aFailure.GetMessageString() ? aFailure.GetMessageString() : "")),
                          __FILE__, __LINE__, "ParaModelXDEG_BRepRepresentationProvider::Feed");
      }
      continue;
    }
    theRepresentation.Add(aSolid);
    aConverted.push_back(aBody);
    aGenerators.emplace_back(aGenerator, new BRepTools_ReShape());
  }
  if (theContext && !aConverted.empty()) {
    theContext->ResolveSubshapes(theRepresentation, aConverted, aGenerators);
  }
}

} // namespace internal
} // namespace telva
