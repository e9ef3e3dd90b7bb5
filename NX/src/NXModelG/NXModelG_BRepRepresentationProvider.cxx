/*
 * Builds the B-rep of a part element from NX solid bodies. Feed walks the body list, and FeedBody
 * reads each body's Parasolid partition once, caching the result per partition including failed
 * reads. It then picks the Parasolid bodies whose "body_id" attribute matches the NX body and
 * passes them to the Parasolid B-rep builder. During the build, ParasolidSubshapeContext uses
 * SubshapeResolver to pair NX bodies, faces and edges with Parasolid entities, and turns their NX
 * colours, as adjusted by the override set, into appearances on the generated shapes. Shapes and
 * appearances are collected aside and moved into the caller's representation only when no cancel
 * occurred.
 */
#include <NXModelG_BRepRepresentationProvider.hxx>

#include <NXBase_BlockStream.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXModelG_ColorProvider.hxx>
#include <NXModelG_OverrideSet.hxx>
#include <NXSchema_Meta_Oset.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/Base_GeneratorHelper.hxx>
#include <telva/Base_Logger.hxx>
#include <telva/Base_ProgressScope.hxx>
#include <telva/Base_RWInfo.hxx>
#include <telva/ParaBase_AttributeHelper.hxx>
#include <telva/ParaBase_INT_VALUES.hxx>
#include <telva/ParaBase_UniqueEntityVisitor.hxx>
#include <telva/ParaBase_VoidEntityVisitor.hxx>
#include <telva/ParaModelXDEG_BRepRepresentationProvider.hxx>
#include <telva/Para_Reader_Private.hxx>

#include <Standard_Failure.hxx>
#include <TopoDS_Iterator.hxx>

#include <unordered_map>

namespace telva {
namespace internal {

namespace {

// Candidate NX entities for colouring: the members of a body's topology set followed by the body
// itself.
typedef std::vector<const NXSchema_SolidTopol_SolidTopol*> TopologyList;

// Inputs shared by one resolver run; either pointer may be null, and then that colour source is
// skipped.
struct ResolverState
{
  TopologyList topologyEntities;
  std::shared_ptr<NXModelG_ColorProvider> colorProvider;
  std::shared_ptr<NXModelG_OverrideSet> overrideSet;
};

//! Pairs the NX body, faces and edges of a topology list with the Parasolid entities of one body.
class SubshapeResolver : public ParaBase_VoidEntityVisitor
{
public:
  typedef std::unordered_map<const NXSchema_SolidTopol_SolidTopol*, const ParaBase_Entity*> PairMap;

  // Only a reference is kept, so theState must outlive the resolver; ResolveSubshapes passes a
  // local copy that does.
  explicit SubshapeResolver(const ResolverState& theState) : myState(theState) {}

  // A Parasolid body pairs with the first NX solid body in the list; FeedBody appends the entry's
  // own body last, so that body is used unless a set member is also a solid body.
  bool VisitEnter(BODY& theBody) override
  {
    for (const NXSchema_SolidTopol_SolidTopol* anEntity : myState.topologyEntities) {
      if (dynamic_cast<const NXSchema_SolidTopol_SolidBody*>(anEntity)) {
        myPairs.emplace(anEntity, &theBody);
        break;
      }
    }
    return true;
  }
  // Faces and edges pair with the first NX entity whose parasolidEntityId equals their Identifier;
  // an entity with no match stays unpaired.
  bool VisitEnter(FACE& theFace) override { return pairById(theFace, theFace.Identifier()); }
  bool VisitEnter(EDGE& theEdge) override { return pairById(theEdge, theEdge.Identifier()); }

  const PairMap& Pairs() const { return myPairs; }

private:
  // emplace keeps the first Parasolid entity paired with an NX entity; e.g. list [face A id 7,
  // face B id 9] and a Parasolid face with Identifier 9 gives the pair B to that face.
  bool pairById(const ParaBase_Entity& theEntity, int theIdentifier)
  {
    for (const NXSchema_SolidTopol_SolidTopol* anEntity : myState.topologyEntities) {
      if (anEntity->parasolidEntityId == theIdentifier) {
        myPairs.emplace(anEntity, &theEntity);
        break;
      }
    }
    return true;
  }

  const ResolverState& myState;
  PairMap myPairs;
};

//! Gives the generated faces, edges and bodies the colours of the NX entities they stand for.
class ParasolidSubshapeContext : public ParaModelXDEG_SubshapeContext
{
public:
  ParasolidSubshapeContext(TopologyList&& theEntities, const std::shared_ptr<NXModelG_ColorProvider>& theColors,
                           const std::shared_ptr<NXModelG_OverrideSet>& theOverrides,
                           NXModelG_BRepRepresentationProvider::AppearanceList& theAppearances)
    : myAppearances(theAppearances)
  {
    myState.topologyEntities = std::move(theEntities);
    myState.colorProvider = theColors;
    myState.overrideSet = theOverrides;
  }

  // theBodies and theGenerators correspond by position: the position of the body an entity came
  // from selects its generator record. Always returns true; entities that cannot be coloured are
  // skipped.
  bool ResolveSubshapes(ModelData_BRepRepresentation& /*theRepresentation*/, const std::vector<BODY*>& theBodies,
                        const std::vector<GeneratorRecord>& theGenerators) override
  {
    // One local copy serves every resolver of this call.
    const ResolverState aState = myState;
    std::unordered_map<const NXSchema_SolidTopol_SolidTopol*, const ParaBase_Entity*> aMerged;
    std::unordered_map<const ParaBase_Entity*, std::size_t> aBodyIndex;
    // The NX entities in the order they were first paired, so that colours go on in a stable order.
    std::vector<const NXSchema_SolidTopol_SolidTopol*> anOrder;
    for (std::size_t i = 0; i < theBodies.size(); ++i) {
      SubshapeResolver aResolver(aState);
      ParaBase_UniqueEntityVisitor aUnique(aResolver);
      theBodies[i]->Accept(aUnique);
      for (const auto& aPair : aResolver.Pairs()) {
        // First pairing wins across bodies: an NX entity already paired under an earlier body
        // keeps that pairing, and enters anOrder only once.
        if (aMerged.emplace(aPair.first, aPair.second).second) {
          anOrder.push_back(aPair.first);
        }
        // Records the position of the first body each Parasolid entity was found under, to select
        // its generator record below.
        aBodyIndex.emplace(aPair.second, i);
      }
    }
    // The table colour of the entity's colour number comes first; the override set then receives
    // it as its default and may replace or drop it. An entity with no colour after both is
    // skipped.
    for (const NXSchema_SolidTopol_SolidTopol* anEntity : anOrder) {
      const ParaBase_Entity* aParasolid = aMerged[anEntity];
      boost::optional<ModelData_Color> aColor;
      if (aState.colorProvider) {
        aColor = aState.colorProvider->ColorFromTable(anEntity->colorIndex);
      }
      if (aState.overrideSet) {
        aColor = aState.overrideSet->EntityColor(anEntity, aColor);
      }
      if (!aColor) {
        continue;
      }
      // Every paired Parasolid entity was recorded in aBodyIndex above, so this finds its body
      // position; positions past the generator list are skipped.
      const std::size_t anIndex = aBodyIndex[aParasolid];
      if (anIndex >= theGenerators.size()) {
        continue;
      }
      bool anIsSplit = false;
      // ResultingShape gives the shape generated from the Parasolid entity and sets anIsSplit; a
      // null shape leaves nothing to colour.
      const TopoDS_Shape aShape = Base_GeneratorHelper::ResultingShape(
        aParasolid, theGenerators[anIndex].first, theGenerators[anIndex].second, anIsSplit);
      if (aShape.IsNull()) {
        continue;
      }
      const ModelData_Appearance anAppearance(*aColor);
      // An unsplit result takes the appearance whole; a split one gives the same appearance to
      // each direct sub-shape, with the parent's orientation and location applied (the two true
      // flags).
      if (!anIsSplit) {
        myAppearances.emplace_back(aShape, anAppearance);
      } else {
        for (TopoDS_Iterator anIt(aShape, true, true); anIt.More(); anIt.Next()) {
          myAppearances.emplace_back(anIt.Value(), anAppearance);
        }
      }
    }
    return true;
  }

private:
  ResolverState myState;
  NXModelG_BRepRepresentationProvider::AppearanceList& myAppearances;
};

// Builds the message only when the logger accepts level 4; the text is a fixed prefix followed by
// the failure's own detail.
void logBodyFailure(const std::string& theText)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (aLogger.CanAccept(4)) {
    aLogger.ForcedLog(4, Base_UTF16String(std::string(NXBase_HiddenTexts::BodyNotConvertedMessage) + theText),
                      "NX/src/NXModelG/NXModelG_BRepRepresentationProvider", __LINE__,
                      "NXModelG_BRepRepresentationProvider::FeedBody");
  }
}

} // namespace

NXModelG_BRepRepresentationProvider::NXModelG_BRepRepresentationProvider(
  BodyList&& theBodies, const std::shared_ptr<NXBase_Model>& theModel,
  const std::shared_ptr<NXModelG_ColorProvider>& theColorProvider,
  const std::shared_ptr<NXModelG_OverrideSet>& theOverrideSet)
  : myBodies(std::move(theBodies))
  , myModel(theModel)
  , myColorProvider(theColorProvider)
  , myOverrideSet(theOverrideSet)
{
  myParasolidModels.max_load_factor(1.0f);
}

NXModelG_BRepRepresentationProvider::~NXModelG_BRepRepresentationProvider() = default;

// Progress spans 100 units split into one step per body; a cancel seen before a body returns at
// once, leaving theRepresentation untouched.
void NXModelG_BRepRepresentationProvider::Feed(ModelData_BRepRepresentation& theRepresentation,
                                               Base_ProgressStatus& theStatus) const
{
  // Built aside and handed over whole, so that a cancel leaves the representation as it was.
  ModelData_BRepRepresentation aBuilt(TopoDS_Shape{});
  AppearanceList anAppearances;
  {
    Base_ProgressScope aScope(theStatus, 100.0f);
    aScope.SetRange(0.0, static_cast<double>(myBodies.size()));
    for (const BodyEntry& anEntry : myBodies) {
      if (theStatus.WasCanceled()) {
        return;
      }
      // Each body takes one step of the outer range; FeedBody divides it again, 25 for reading and
      // 75 for building.
      Base_ProgressScope aBodyScope(aScope, 1.0f);
      Base_ProgressStatus aBodyStatus = aBodyScope.Status();
      FeedBody(anEntry, aBuilt, anAppearances, aBodyStatus);
    }
  }
  // Catches a cancel that arrived during the last body, before anything is moved.
  if (theStatus.WasCanceled()) {
    return;
  }
  // Shapes are added before the appearances that refer to them.
  for (const TopoDS_Shape& aShape : aBuilt.Get()) {
    theRepresentation.Add(aShape);
  }
  for (const auto& anAppearance : anAppearances) {
    theRepresentation.SetAppearance(anAppearance.first, anAppearance.second);
  }
}

// Appends the body's solids to theRepresentation and its sub-shape colours to theAppearances; an
// entry lacking a body or a partition adds nothing.
void NXModelG_BRepRepresentationProvider::FeedBody(const BodyEntry& theEntry,
                                                   ModelData_BRepRepresentation& theRepresentation,
                                                   AppearanceList& theAppearances,
                                                   Base_ProgressStatus& theStatus) const
{
  if (!theEntry.body || !theEntry.partition) {
    return;
  }
  std::shared_ptr<ParaBase_Model> aModel;
  // A partition shared by several bodies is read only for the first of them; a cached null model
  // means the earlier read failed, and it is not tried again.
  const auto aFound = myParasolidModels.find(theEntry.partition);
  if (aFound != myParasolidModels.end()) {
    aModel = aFound->second;
  } else {
    Base_ProgressScope aReadScope(theStatus, 25.0f);
    // Only these two exception types become a logged, empty result; any other propagates out of
    // FeedBody.
    try {
      NXBase_BlockStream aBlock;
      OpenBlockStream(aBlock, *theEntry.partition);
      Para_Reader_Private::ReadFile(*aBlock.stream, aModel, false, aReadScope.Status());
    } catch (const Base_Exception& anError) {
      // A damaged block descriptor or compressed stream: this partition's bodies contribute nothing.
      logBodyFailure(anError.What().ToUTF8().c_str());
      aModel.reset();
    } catch (const std::ios_base::failure& anError) {
      logBodyFailure(anError.what());
      aModel.reset();
    }
    if (theStatus.WasCanceled()) {
      return; // not remembered: a cancelled read says nothing about the data
    }
    // A failed read is stored as null, so later bodies of the same partition skip it quickly.
    myParasolidModels.emplace(theEntry.partition, aModel);
  }
  if (theStatus.WasCanceled() || !aModel) {
    return;
  }

  std::vector<BODY*> aBodies;
  // Keeps the Parasolid bodies whose "body_id" attribute has an integer first field whose first
  // value equals the NX body's bodyId; e.g. values {12} match bodyId 12. Bodies without such an
  // attribute are ignored.
  for (const boost::intrusive_ptr<ParaBase_Entity>& anEntity : aModel->Entities()) {
    BODY* aBody = dynamic_cast<BODY*>(anEntity.get());
    if (!aBody) {
      continue;
    }
    const boost::intrusive_ptr<ATTRIB> anId = ParaBase_AttributeHelper::FindAttribute(anEntity, "body_id");
    if (!anId || anId->Fields().empty()) {
      continue;
    }
    const boost::intrusive_ptr<INT_VALUES> aValues = boost::dynamic_pointer_cast<INT_VALUES>(anId->Fields().front());
    if (static_cast<bool>(aValues) && !aValues->Values().empty() && aValues->Values().front() == theEntry.body->bodyId) {
      aBodies.push_back(aBody);
    }
  }

  Base_ProgressScope aScope(theStatus, 75.0f);
  ModelData_AppearanceRepository aRepository;
  TopologyList aTopology;
  // Candidates are collected only when the topology set is an Oset with a non-zero firstInt;
  // otherwise the list stays empty, nothing is paired and no colours are set.
  const auto* aSet = dynamic_cast<const NXSchema_Meta_Oset*>(theEntry.body->topologySet.get());
  if (aSet && aSet->firstInt != 0) {
    for (NXSchema_BaseEntity* aMember : aSet->members) {
      if (const auto* anEntity = dynamic_cast<const NXSchema_SolidTopol_SolidTopol*>(aMember)) {
        aTopology.push_back(anEntity);
      }
    }
    aTopology.push_back(theEntry.body);
  }
  // The context appends to theAppearances by reference; that list belongs to Feed and outlives the
  // build.
  auto aContext = std::make_shared<ParasolidSubshapeContext>(std::move(aTopology), myColorProvider, myOverrideSet,
                                                             theAppearances);
  try {
    // Builds with default Para reader parameters and a new RW info; shapes land in Feed's aside
    // representation, and the local appearance repository is discarded.
    ParaModelXDEG_BRepRepresentationProvider::Feed(aModel, aBodies, Base_UTF16String(), Para_ReaderParameters(),
                                                   aContext, std::make_shared<Base_RWInfo>(), theStatus,
                                                   theRepresentation, aRepository);
  } catch (const Standard_Failure& aFailure) {
    // A geometry failure is logged, and Feed goes on with the remaining bodies.
    logBodyFailure(aFailure.GetMessageString() ? aFailure.GetMessageString() : "");
  }
}

} // namespace internal
} // namespace telva
