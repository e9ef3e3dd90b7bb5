/*
 * Converts an NX model set's product structure into document elements. Traverse starts at the main
 * model's part and its root occurrence, and VisitPart chooses between an assembly and a plain
 * part. VisitAssembly walks the child occurrences and then any instances that no occurrence
 * placed, while VisitInstance follows an instance into a part of another model. The recursion
 * shares stacks of models, instance maps and child lists, which each call pushes and pops in
 * pairs, and myContext, whose model, override set and child list are swapped and restored around
 * each nested part. Part elements get lazy B-rep and polygon providers built from the bodies that
 * pass the layer, visibility and override filters.
 */
#include <NXModelG_ProductStructureVisitorWithConverter.hxx>

#include <NXBase_HiddenTexts.hxx>
#include <NXBase_Model.hxx>
#include <NXBase_ModelSet.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXSchema_RM_RMEntity.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXModelG_BRepRepresentationProvider.hxx>
#include <NXModelG_ColorProvider.hxx>
#include <NXModelG_OverrideSet.hxx>
#include <NXModelG_PolyRepresentationProvider.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXSchema_FacetJTJT_FacetJTBody.hxx>
#include <NXSchema_FacetJTJT_FacetJTBodyLOD.hxx>
#include <NXSchema_LAYER_LAYERParameter.hxx>
#include <NXSchema_OCC_OCCInstance.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_RM_RMIntRecordArea.hxx>
#include <NXSchema_RM_RMOneLinkRecordArea.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/Base_Logger.hxx>
#include <telva/ModelData_Appearance.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ModelData_Transformation.hxx>

#include <boost/functional/hash.hpp>

namespace telva {
namespace internal {

namespace {

//! Record-area types of the layer mask and of a facet body's link to its solid body.
constexpr std::int32_t THE_LAYER_AREA_TYPE = 65600;
constexpr std::int32_t THE_FACET_LINK_AREA_TYPE = 67201697;
//! The layer mask's words start at this element of the area's values.
constexpr std::size_t THE_FIRST_LAYER_WORD = 17;

// Passed as the file of every NXMODELG_LOG4 message.
constexpr const char* THE_SOURCE_FILE = "NX/src/NXModelG/NXModelG_ProductStructureVisitorWithConverter";
//! The location that the message of an occurrence without instance carries.
constexpr const char* THE_VISIT_FILE = "../NX/src/NXModelG/NXModelG_ProductStructureVisitorWithConverter";
constexpr int THE_VISIT_LINE = 103;
constexpr const char* THE_VISIT_FUNCTION = "void telva::internal::NXModelG_ProductStructureVisitorWithConverter::Visit("
                                           "const telva::internal::NXSchema_OCC_OCCPartOccurrence*)";

// Returns the first object, in the partition's iteration order, whose dynamic type is T, or null
// for a null partition or when none is found.
template <typename T>
const T* firstOfClass(const NXBase_OMPartition* thePartition)
{
  if (!thePartition) {
    return nullptr;
  }
  for (const auto& anEntry : *thePartition) {
    if (const T* anObject = dynamic_cast<const T*>(anEntry.Object.get())) {
      return anObject;
    }
  }
  return nullptr;
}

//! The layer words of a data partition: those that the first layer parameter stores itself (version 2 on), else
//! the values of its integer area of type 65600; null when it has neither (every layer then counts as on).
const NXSchema_Vector<std::int32_t>* layerMask(const NXBase_OMPartition& thePartition)
{
  const auto* aParameter = firstOfClass<NXSchema_LAYER_LAYERParameter>(&thePartition);
  if (!aParameter) {
    return nullptr;
  }
  // A non-empty values list on the parameter itself takes precedence over the record area.
  if (!aParameter->values.empty()) {
    return &aParameter->values;
  }
  const auto* anArea = dynamic_cast<const NXSchema_RM_RMIntRecordArea*>(
    FindRecordArea(static_cast<const NXSchema_RM_RMEntity&>(*aParameter), THE_LAYER_AREA_TYPE));
  return anArea ? &anArea->values : nullptr;
}

// Layer n is bit n % 32 of word 17 + n / 32, so layer 40 reads bit 8 of word 18 and layer 31 reads
// bit 31 of word 17. A null mask shows every layer; a negative layer, or a word past the mask's
// end, counts as off.
bool isLayerOn(const NXSchema_Vector<std::int32_t>* theMask, std::int32_t theLayer)
{
  if (!theMask) {
    return true;
  }
  if (theLayer < 0) {
    return false;
  }
  const std::size_t aWord = THE_FIRST_LAYER_WORD + static_cast<std::size_t>(theLayer) / 32;
  if (aWord >= theMask->size()) {
    return false;
  }
  // The cast to unsigned makes the shift logical, so bit 31 is read correctly even when the word
  // is negative.
  return ((static_cast<std::uint32_t>((*theMask)[aWord]) >> (theLayer % 32)) & 1u) != 0;
}

// Chooses which bodies of one data partition a part shows: solid bodies first, then the facet
// bodies linked to them, each group in the partition's order.
struct BodySelection
{
  std::vector<const NXSchema_SolidTopol_SolidBody*> solidBodies;
  std::vector<const NXSchema_FacetJTJT_FacetJTBody*> facetBodies;

  BodySelection(const NXBase_OMPartition& thePartition, const NXBase_Model& theModel,
                const NXModelG_OverrideSet* theOverrides)
  {
    const NXSchema_Vector<std::int32_t>* aMask = layerMask(thePartition);
    std::unordered_set<const NXSchema_SolidTopol_SolidBody*> aSelected;
    for (const auto& anEntry : thePartition) {
      const auto* aBody = dynamic_cast<const NXSchema_SolidTopol_SolidBody*>(anEntry.Object.get());
      if (!aBody || aBody->parasolidPartitionId == 0) {
        continue;
      }
      const NXBase_ParasolidPartition* aParasolid =
        theModel.ParasolidPartitionById(static_cast<std::uint32_t>(aBody->parasolidPartitionId));
      if (!aParasolid || aParasolid->Type() == 14 || aParasolid->Type() == 18) {
        continue;
      }
      // A body is kept only if its layer is on, no override hides it and it is shown itself.
      if (!isLayerOn(aMask, aBody->displayShort) || (theOverrides && theOverrides->IsHidden(aBody))
          || !IsShown(*aBody)) {
        continue;
      }
      solidBodies.push_back(aBody);
      // Kept in a set so that the facet pass below can test membership by pointer.
      aSelected.insert(aBody);
    }
    // A facet body shows only with the solid body that it stands for.
    for (const auto& anEntry : thePartition) {
      const auto* aFacet = dynamic_cast<const NXSchema_FacetJTJT_FacetJTBody*>(anEntry.Object.get());
      if (!aFacet) {
        continue;
      }
      const auto* aLink = dynamic_cast<const NXSchema_RM_RMOneLinkRecordArea*>(
        FindRecordArea(static_cast<const NXSchema_RM_RMEntity&>(*aFacet), THE_FACET_LINK_AREA_TYPE));
      // A facet body without a link area, or whose link is not a solid body, is never selected.
      const auto* aSolid = aLink ? dynamic_cast<const NXSchema_SolidTopol_SolidBody*>(aLink->link) : nullptr;
      if (aSolid && aSelected.count(aSolid) != 0) {
        facetBodies.push_back(aFacet);
      }
    }
  }
};

} // namespace

// Hashes the part pointer together with the override set's value rather than its pointer, so two
// equal override-set objects map to the same part element; a null set hashes as 0.
std::size_t NXModelG_ProductStructureVisitorWithConverter::PartKeyHash::operator()(const PartKey& theKey) const
{
  std::size_t aSeed = 0;
  boost::hash_combine(aSeed, boost::hash<const NXSchema_OCC_OCCPart*>()(theKey.part));
  boost::hash_combine(aSeed, theKey.overrideSet ? OverrideSetHash(*theKey.overrideSet) : std::size_t(0));
  return aSeed;
}

bool NXModelG_ProductStructureVisitorWithConverter::PartKeyEqual::operator()(const PartKey& theLeft,
                                                                            const PartKey& theRight) const
{
  if (theLeft.part != theRight.part) {
    return false;
  }
  // A null set equals only another null set, while two non-null sets are compared by value.
  if (!theLeft.overrideSet || !theRight.overrideSet) {
    return theLeft.overrideSet == theRight.overrideSet;
  }
  return OverrideSetEqual(*theLeft.overrideSet, *theRight.overrideSet);
}

// Combines each child's handle hash in order; lists holding the same children in another order
// never compare equal.
std::size_t NXModelG_ProductStructureVisitorWithConverter::ChildListHash::operator()(const ChildList& theList) const
{
  std::size_t aSeed = 0;
  for (const ModelData_SceneGraphElement& anElement : theList) {
    boost::hash_combine(aSeed, Base_HandleHash()(anElement));
  }
  return aSeed;
}

bool NXModelG_ProductStructureVisitorWithConverter::ChildListEqual::operator()(const ChildList& theLeft,
                                                                              const ChildList& theRight) const
{
  if (theLeft.size() != theRight.size()) {
    return false;
  }
  for (std::size_t i = 0; i < theLeft.size(); ++i) {
    // Elements count as equal only when they share one implementation object, which is what lets
    // mySharedAssemblies reuse an assembly.
    if (theLeft[i].Impl() != theRight[i].Impl()) {
      return false;
    }
  }
  return true;
}

NXModelG_ProductStructureVisitorWithConverter::NXModelG_ProductStructureVisitorWithConverter(TransferContext* theContext)
  : myContext(theContext)
{
  mySharedParts.max_load_factor(1.0f);
  mySharedAssemblies.max_load_factor(1.0f);
}

NXModelG_ProductStructureVisitorWithConverter::~NXModelG_ProductStructureVisitorWithConverter() = default;

void NXModelG_ProductStructureVisitorWithConverter::LogLevel4(const char* theMessage, std::size_t theSize,
                                                             const char* theFile, int theLine,
                                                             const char* theFunction) const
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  // The level check comes first, so the text is only built when it will be written; the name of
  // the model on top of myModelStack is appended to it.
  if (!aLogger.CanAccept(4)) {
    return;
  }
  std::string aText(theMessage, theSize);
  if (!myModelStack.empty() && myModelStack.back()) {
    aText += myModelStack.back()->Name().ToUTF8().c_str();
  }
  aLogger.ForcedLog(4, Base_UTF16String(aText), theFile, theLine, theFunction);
}

// Locations name the source relative to the project, never the path of the machine that built it.
#define NXMODELG_LOG4(theText) \
  LogLevel4((theText).data(), (theText).size(), THE_SOURCE_FILE, __LINE__, __func__)

void NXModelG_ProductStructureVisitorWithConverter::Traverse(const NXBase_ModelSet& theModelSet)
{
  const std::shared_ptr<NXBase_Model>& aMain = theModelSet.MainModel();
  if (!aMain) {
    return;
  }
  const NXSchema_OCC_OCCPart* aPart = firstOfClass<NXSchema_OCC_OCCPart>(aMain->OMPartitionByType(6));
  if (!aPart) {
    return; // nothing to convert without the structure partition's part
  }
  // myModelSet must be set before VisitPart, since Visit and VisitInstance resolve tags and
  // external entities through it.
  myModelSet = &theModelSet;
  const auto* aRoot = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aPart->rootOccurrence);
  myModelStack.push_back(aMain);
  myContext->model = aMain;
  // The main colours are read once and passed to every override set made during the walk, the
  // root's included.
  myMainColors = NXModelG_OverrideSet::MainColors(theModelSet);
  myContext->overrideSet = std::make_shared<NXModelG_OverrideSet>(aRoot, theModelSet, myMainColors);
  // Marking the root part open lets VisitInstance stop an instance that leads back to it.
  myOpenParts.insert(aPart);
  VisitPart(aPart, aRoot);
  myOpenParts.erase(aPart);
  myModelStack.pop_back();
  myModelSet = nullptr;
  myMainColors.reset();
}

void NXModelG_ProductStructureVisitorWithConverter::VisitPart(const NXSchema_OCC_OCCPart* thePart,
                                                             const NXSchema_OCC_OCCPartOccurrence* theOccurrence)
{
  InstanceMap aMap;
  // A chain that comes back on itself ends where it does.
  std::size_t aCount = 0;
  // emplace fails for an instance already collected, which is the loop's stop test; every
  // collected instance starts unplaced.
  for (const auto* anInstance = dynamic_cast<const NXSchema_OCC_OCCInstance*>(thePart->firstInstance);
       anInstance && aMap.placed.emplace(anInstance, false).second;
       anInstance = dynamic_cast<const NXSchema_OCC_OCCInstance*>(anInstance->nextInstance)) {
    aMap.order.push_back(anInstance);
    // THE_MAX_INSTANCES also caps a single chain, and the instances collected before the cap are
    // kept.
    if (++aCount >= THE_MAX_INSTANCES) {
      NXMODELG_LOG4(NXBase_HiddenTexts::LongChainMessage);
      break;
    }
  }
  // A part is an assembly when its occurrence has a child occurrence or its chain has an instance;
  // otherwise it is entered as a plain part without the own-geometry test.
  const bool anIsAssembly =
    (theOccurrence && dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(theOccurrence->firstChild)) || !aMap.order.empty();
  if (anIsAssembly) {
    // The map stays pushed for the whole of VisitAssembly, so that Visit marks instances placed on
    // the innermost level.
    myInstanceMaps.push_back(std::move(aMap));
    VisitAssembly(thePart, theOccurrence);
    myInstanceMaps.pop_back();
  } else {
    EnterPart(thePart, false);
  }
}

void NXModelG_ProductStructureVisitorWithConverter::VisitAssembly(const NXSchema_OCC_OCCPart* thePart,
                                                                 const NXSchema_OCC_OCCPartOccurrence* theOccurrence)
{
  // The assembly is created and entered before its children are known, and its children are
  // gathered in the new list, reached through myContext->childList while this level is open.
  const ElementHandle anAssembly = CreateAssembly();
  myContext->VisitEnter(anAssembly, true);
  myChildLists.emplace_back();
  myContext->childList = &myChildLists.back();

  // The part's own geometry, if any, comes ahead of the child occurrences.
  EnterPart(thePart, true);
  if (theOccurrence) {
    std::unordered_set<const NXSchema_OCC_OCCPartOccurrence*> aSiblings;
    // aSiblings stops a sibling chain that loops back on itself.
    for (const auto* aChild = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(theOccurrence->firstChild);
         aChild && aSiblings.insert(aChild).second;
         aChild = dynamic_cast<const NXSchema_OCC_OCCPartOccurrence*>(aChild->nextSibling)) {
      Visit(aChild);
    }
  }
  // Instances that no child occurrence placed are converted afterwards without an occurrence, in
  // chain order, so the output order is the same on every run.
  for (const NXSchema_OCC_OCCInstance* anInstance : myInstanceMaps.back().order) {
    if (!myInstanceMaps.back().placed[anInstance]) {
      VisitInstance(anInstance, nullptr);
    }
  }

  // The list is moved out before the pop, and the context's pointer is reset to the enclosing
  // level's list, or null at the top, because pop_back invalidates the pointer to the popped list.
  ChildList aList = std::move(myChildLists.back());
  myChildLists.pop_back();
  myContext->childList = myChildLists.empty() ? nullptr : &myChildLists.back();
  // An assembly whose children are the very same elements as an earlier assembly's leaves with the
  // earlier handle instead of anAssembly; for example, two uses of one subassembly whose parts
  // were shared give equal lists and one element.
  const auto aShared = mySharedAssemblies.find(aList);
  if (aShared != mySharedAssemblies.end()) {
    myContext->VisitLeave(aShared->second);
  } else {
    myContext->VisitLeave(anAssembly);
    mySharedAssemblies.emplace(std::move(aList), anAssembly);
  }
}

void NXModelG_ProductStructureVisitorWithConverter::Visit(const NXSchema_OCC_OCCPartOccurrence* theOccurrence)
{
  if (!theOccurrence || !myVisitedOccurrences.insert(theOccurrence).second) {
    // An occurrence met again is a cycle in the occurrence tree.
    if (theOccurrence) {
      NXMODELG_LOG4(NXBase_HiddenTexts::CyclicAssemblyMessage);
    }
    return;
  }
  // The instance is looked up by the occurrence's tag in the main model's structure partition; a
  // tag of 0 or less means there is none.
  const NXBase_OMPartition* aStructure = myModelSet->MainModel()->OMPartitionByType(6);
  const NXSchema_OCC_OCCInstance* anInstance = nullptr;
  if (aStructure && theOccurrence->instanceTag.value > 0) {
    const auto anObject = aStructure->Find(static_cast<std::size_t>(theOccurrence->instanceTag.value));
    anInstance = dynamic_cast<const NXSchema_OCC_OCCInstance*>(anObject.get());
    if (!anInstance) {
      // A tag that names an external entity is resolved across the model set, relative to the main
      // model.
      if (const auto* anExternal = dynamic_cast<const NXSchema_ExternalEntity*>(anObject.get())) {
        anInstance = dynamic_cast<const NXSchema_OCC_OCCInstance*>(
          ResolveExternalEntity(*myModelSet, *anExternal, *myModelSet->MainModel()).first);
      }
    }
  }
  if (!anInstance) {
    LogLevel4(NXBase_HiddenTexts::OccurrenceWithoutInstanceMessage.data(),
              NXBase_HiddenTexts::OccurrenceWithoutInstanceMessage.size(), THE_VISIT_FILE, THE_VISIT_LINE,
              THE_VISIT_FUNCTION);
    return;
  }
  // The instance is marked placed even when the occurrence is hidden below, so VisitAssembly does
  // not convert it again as unplaced.
  if (!myInstanceMaps.empty()) {
    const auto aPlaced = myInstanceMaps.back().placed.find(anInstance);
    if (aPlaced != myInstanceMaps.back().placed.end()) {
      aPlaced->second = true;
    }
  }
  if (!IsShown(*theOccurrence)) {
    return;
  }
  VisitInstance(anInstance, theOccurrence);
}

void NXModelG_ProductStructureVisitorWithConverter::VisitInstance(const NXSchema_OCC_OCCInstance* theInstance,
                                                                 const NXSchema_OCC_OCCPartOccurrence* theOccurrence)
{
  // The counter spans the whole transfer, not one level; past the limit each further instance is
  // dropped, and only the first drop is logged.
  if (++myInstanceCount > THE_MAX_INSTANCES) {
    if (!myIsBudgetReported) {
      myIsBudgetReported = true;
      NXMODELG_LOG4(NXBase_HiddenTexts::LongChainMessage);
    }
    return;
  }
  const ElementHandle anElement = CreateInstance(theInstance);
  myContext->VisitEnterInstance(anElement);

  const auto* anExternal = dynamic_cast<const NXSchema_ExternalEntity*>(theInstance->childPart);
  std::pair<NXSchema_BaseEntity*, std::shared_ptr<NXBase_Model>> aTarget(nullptr, nullptr);
  if (anExternal) {
    // Only an external-entity child part is followed, resolved relative to the model on top of
    // myModelStack.
    aTarget = ResolveExternalEntity(*myModelSet, *anExternal, *myModelStack.back());
  }
  const auto* aPart = dynamic_cast<const NXSchema_OCC_OCCPart*>(aTarget.first);
  // The instance is entered and left in every case; an unresolved, already open or too deep target
  // only skips the descent.
  if (aPart && aTarget.second) {
    if (myOpenParts.count(aPart) != 0) {
      NXMODELG_LOG4(NXBase_HiddenTexts::CyclicAssemblyMessage);
    } else if (myModelStack.size() > static_cast<std::size_t>(THE_MAX_DEPTH)) {
      NXMODELG_LOG4(NXBase_HiddenTexts::DeepAssemblyMessage);
    } else {
      // The context's model and override set are saved and restored around the nested part, and
      // the stacks pushed here are popped in reverse order, so the caller's level sees its own
      // state again.
      const std::shared_ptr<NXBase_Model> aSavedModel = myContext->model;
      const std::shared_ptr<NXModelG_OverrideSet> aSavedSet = myContext->overrideSet;
      myModelStack.push_back(aTarget.second);
      myOpenParts.insert(aPart);
      myContext->model = aTarget.second;
      // theOccurrence is null for an unplaced instance, and the override set is built from it
      // either way.
      myContext->overrideSet = std::make_shared<NXModelG_OverrideSet>(theOccurrence, *myModelSet, myMainColors);
      VisitPart(aPart, theOccurrence);
      myOpenParts.erase(aPart);
      myModelStack.pop_back();
      myContext->model = aSavedModel;
      myContext->overrideSet = aSavedSet;
    }
  }
  myContext->VisitLeaveInstance(anElement);
}

TransferContext::ElementHandle NXModelG_ProductStructureVisitorWithConverter::CreateAssembly()
{
  return myContext->builder.CreateAssembly(myContext->model->Name().ToExtendedString());
}

TransferContext::ElementHandle NXModelG_ProductStructureVisitorWithConverter::CreateInstance(
  const NXSchema_OCC_OCCInstance* theInstance)
{
  Base_UTF16String aName;
  if (const auto* aText = dynamic_cast<const NXSchema_SingleString*>(theInstance->name.get())) {
    // An instance named exactly " inherited", or one whose name is not a single string, gets an
    // empty name.
    if (aText->value != " inherited") {
      aName = Base_UTF16String(aText->value);
    }
  }
  const ElementHandle anElement = myContext->builder.CreateInstance(aName.ToExtendedString());
  // transform is read as a row-major 3x4 matrix: elements 0-2, 4-6 and 8-10 are the rotation rows,
  // and 3, 7 and 11 are the translation.
  const auto& m = theInstance->transform;
  ModelData_Transformation aTransformation;
  aTransformation.SetRotationPart(m[0], m[1], m[2], m[4], m[5], m[6], m[8], m[9], m[10]);
  aTransformation.SetTranslationPart(gp_XYZ(m[3], m[7], m[11]));
  try {
    myContext->builder.SetTransformation(anElement, aTransformation.Trsf());
  } catch (const Base_Exception&) {
    // A placement that no transformation can be (not finite, singular): the instance keeps the identity.
    NXMODELG_LOG4(NXBase_HiddenTexts::InvalidPlacementMessage);
  }
  return anElement;
}

void NXModelG_ProductStructureVisitorWithConverter::EnterPart(const NXSchema_OCC_OCCPart* thePart,
                                                             bool theIsOwnGeometry)
{
  // Lookup and insertion use the current override set's value, so a later visit of the same part
  // with equal overrides gets the first element back without running CreatePart again.
  const PartKey aKey{thePart, myContext->overrideSet};
  ElementHandle anElement;
  const auto aFound = mySharedParts.find(aKey);
  if (aFound != mySharedParts.end()) {
    anElement = aFound->second;
  } else {
    anElement = CreatePart(thePart);
    mySharedParts.emplace(aKey, anElement);
  }
  // For an assembly's own geometry, a part with neither a B-rep nor any polygon representation is
  // not entered, so the assembly gets no empty part child.
  if (theIsOwnGeometry) {
    const ModelData_Part aPart = ModelData_Part::Cast(anElement->Element());
    if (aPart.BRepRepresentation().IsNull() && aPart.PolyRepresentation(ModelData_Part::AnyPolyMask).IsNull()) {
      return;
    }
  }
  // Entering and leaving at once makes the part a leaf of the current level.
  myContext->VisitEnter(anElement, true);
  myContext->VisitLeave(anElement);
}

TransferContext::ElementHandle NXModelG_ProductStructureVisitorWithConverter::CreatePart(
  const NXSchema_OCC_OCCPart* /*thePart*/)
{
  const std::shared_ptr<NXBase_Model>& aModel = myContext->model;
  // The element is named after the current model.
  const ElementHandle anElement = myContext->builder.CreatePart(aModel->Name().ToExtendedString());
  // An override colour sets the whole part's appearance before any provider is attached.
  if (myContext->overrideSet) {
    if (const auto aColor = myContext->overrideSet->OverrideColor()) {
      myContext->builder.SetAppearance(anElement, ModelData_Appearance(*aColor));
    }
  }
  const NXBase_OMPartition* aData = aModel->OMPartitionByType(1);
  // Without a data partition the part keeps its name, and perhaps its colour, but gets no geometry
  // provider.
  if (!aData) {
    return anElement;
  }
  const BodySelection aSelection(*aData, *aModel, myContext->overrideSet.get());
  // One colour provider, built from the partition's first colour table, is shared by the B-rep
  // provider and every polygon provider of this part.
  const auto aColors =
    std::make_shared<NXModelG_ColorProvider>(firstOfClass<NXSchema_COLOR_COLORTable>(aData));

  NXModelG_BRepRepresentationProvider::BodyList aBodies;
  for (const NXSchema_SolidTopol_SolidBody* aBody : aSelection.solidBodies) {
    // Each solid body is paired with its Parasolid partition, which BodySelection has already
    // checked resolves.
    aBodies.push_back({aBody, aModel->ParasolidPartitionById(static_cast<std::uint32_t>(aBody->parasolidPartitionId))});
  }
  if (!aBodies.empty()) {
    myContext->builder.SetProvider(
      anElement, std::shared_ptr<ModelData_BRepRepresentation::Provider>(std::make_shared<NXModelG_BRepRepresentationProvider>(
                   std::move(aBodies), aModel, aColors, myContext->overrideSet)));
  }

  // Every selected facet body is offered to the JT reader, with no bytes when the file has none for it: what
  // the reader cannot read shows when the levels of detail are fed, not here.
  auto aSources = std::make_shared<NXModelG_ConvertedPolyBodyProvider::BodySourceList>();
  aSources->reserve(aSelection.facetBodies.size());
  std::set<std::uint64_t> aLevels;
  for (const NXSchema_FacetJTJT_FacetJTBody* aFacet : aSelection.facetBodies) {
    NXModelG_ConvertedPolyBodyProvider::BodySource aSource;
    aSource.facetBody = aFacet;
    // A negative persistentId, or no trailing record, leaves jtBytes empty; a found record's bytes
    // are copied into the source.
    const std::vector<char>* aBytes =
      aFacet->persistentId >= 0 ? aModel->FindTrailingRecord(static_cast<std::uint64_t>(aFacet->persistentId)) : nullptr;
    if (aBytes) {
      aSource.jtBytes = *aBytes;
    }
    aSources->push_back(std::move(aSource));
    // The levels form a sorted set of levelIndex values over all facet bodies, so a level present
    // in any body gets a provider covering all of them.
    for (const auto& aLevel : aFacet->levelsOfDetail) {
      if (const auto* aLod = dynamic_cast<const NXSchema_FacetJTJT_FacetJTBodyLOD*>(aLevel.get())) {
        aLevels.insert(aLod->levelIndex);
      }
    }
  }
  if (!aSources->empty()) {
    MakePolyProviders(anElement, aSources, aLevels, aColors);
  }
  return anElement;
}

void NXModelG_ProductStructureVisitorWithConverter::MakePolyProviders(
  const ElementHandle& thePart, const std::shared_ptr<NXModelG_ConvertedPolyBodyProvider::BodySourceList>& theSources,
  const std::set<std::uint64_t>& theLevels, const std::shared_ptr<NXModelG_ColorProvider>& theColors)
{
  const auto aConverter = std::make_shared<NXModelG_ConvertedPolyBodyProvider>(myContext->parameters);
  typedef std::shared_ptr<ModelData_PolyRepresentation::Provider> ProviderPtr;
  // With no level data, a single provider without a level is attached. Otherwise there is one
  // provider per distinct level, all sharing the same sources, converter and colours, so every
  // level goes through one converter's cache.
  if (theLevels.empty()) {
    myContext->builder.SetProvider(thePart, ProviderPtr(std::make_shared<NXModelG_PolyRepresentationProvider>(
                                              theSources, aConverter, theColors, myContext->model)));
    return;
  }
  for (const std::uint64_t aLevel : theLevels) {
    myContext->builder.SetProvider(thePart, ProviderPtr(std::make_shared<NXModelG_PolyRepresentationProvider>(
                                              theSources, aConverter, theColors, aLevel, myContext->model)));
  }
}

} // namespace internal
} // namespace telva
