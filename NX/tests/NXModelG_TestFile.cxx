/*
 * Builds NX models in memory for tests. The constructor creates a type-1 partition for data and a
 * type-6 partition for structure, holding a part and its root occurrence. The Add methods create
 * schema objects in those partitions and link them: instances onto the part's list, occurrences as
 * children of a parent, and entity occurrences through external entities that name a part record.
 * Records accumulate in myRecords until Finish hands them to the model. NXModelG_MakeSet calls
 * Finish on every file, so all AddRecord calls must come before it.
 */
#include "NXModelG_TestFile.hxx"

#include "NXTest_PartFile.hxx"

#include <NXBase_ParasolidPartition.hxx>
#include <NXSchema_COLOR_COLORTable.hxx>
#include <NXSchema_FacetJTJT_FacetJTBody.hxx>
#include <NXSchema_FacetJTJT_FacetJTBodyLOD.hxx>
#include <NXSchema_LAYER_LAYERParameter.hxx>
#include <NXSchema_Meta_OptPointerValue.hxx>
#include <NXSchema_Meta_Oset.hxx>
#include <NXSchema_OCC_OCCEntityOccurrence.hxx>
#include <NXSchema_OCC_OCCInstance.hxx>
#include <NXSchema_OCC_OCCPart.hxx>
#include <NXSchema_OCC_OCCPartOccurrence.hxx>
#include <NXSchema_RMComplex_CLRDEF.hxx>
#include <NXSchema_RM_RMComplexRecordArea.hxx>
#include <NXSchema_RM_RMIntRecordArea.hxx>
#include <NXSchema_RM_RMOneLinkRecordArea.hxx>
#include <NXSchema_SingleString.hxx>
#include <NXSchema_SolidTopol_SolidBody.hxx>
#include <NXSchema_SolidTopol_SolidFace.hxx>

#include <algorithm>

namespace telva {
namespace internal {

namespace {

//! Puts theArea first in theEntity's record-area chain, as a file does through its optional attribute.
void attachArea(NXSchema_RM_RMEntity& theEntity, NXSchema_RM_RMRecordArea* theArea, std::int32_t theType)
{
  // Assigning optionalAttributes replaces any attribute already there, so a second area attached
  // to the same entity drops the first.
  theArea->areaType = theType;
  boost::intrusive_ptr<NXSchema_Meta_OptPointerValue> anAttribute(new NXSchema_Meta_OptPointerValue());
  anAttribute->descriptor.name = "first_record_area";
  // The intrusive pointer takes over the area that callers allocate with new.
  anAttribute->value = boost::intrusive_ptr<NXSchema_Meta_SubObject>(theArea);
  theEntity.optionalAttributes = anAttribute;
}

} // namespace

NXModelG_TestFile::NXModelG_TestFile(const std::string& theName, std::uint16_t theFormat)
  : Model(std::make_shared<NXBase_Model>())
{
  Model->SetName(Base_UTF16String(theName));
  Model->SetFormatNumber(theFormat);
  Model->AddPartition(1, std::unique_ptr<NXBase_Partition>(new NXBase_OMPartition(1)));
  Model->AddPartition(6, std::unique_ptr<NXBase_Partition>(new NXBase_OMPartition(6)));
  // The partitions belong to the model; the lookup returns const pointers, and const_cast lets the
  // builder add objects to them.
  Data = const_cast<NXBase_OMPartition*>(Model->OMPartitionByType(1));
  Structure = const_cast<NXBase_OMPartition*>(Model->OMPartitionByType(6));
  // Part and Root are the first objects added to Structure, and Root becomes the part's root
  // occurrence.
  Part = Add<NXSchema_OCC_OCCPart>(Structure);
  Root = Add<NXSchema_OCC_OCCPartOccurrence>(Structure);
  Part->rootOccurrence = Root;
  myRecords.name = "structure";
}

std::uint32_t NXModelG_TestFile::AddParasolid(const std::string& theData, std::int32_t theType)
{
  const std::string aBlock = NXTest_PartFile::ParasolidBlock(theData);
  // Partition ids come from a counter that grows by one with each call.
  const std::uint32_t anId = myNextPartition++;
  Model->AddPartition(anId, std::unique_ptr<NXBase_Partition>(new NXBase_ParasolidPartition(
                              theType, std::vector<char>(aBlock.begin(), aBlock.end()), Model.get())));
  return anId;
}

// Creates a body in Data that refers to the Parasolid partition by id. Each face id becomes a
// SolidFace in Data, collected into an ordered set starting at 1 and remembered for Face. With an
// empty face list the body has an empty set and no entry in myFaces.
NXSchema_SolidTopol_SolidBody* NXModelG_TestFile::AddBody(std::uint32_t thePartition, std::int32_t theBodyId,
                                                          const std::vector<std::int32_t>& theFaceIds,
                                                          std::int16_t theLayer)
{
  auto* aBody = Add<NXSchema_SolidTopol_SolidBody>(Data);
  aBody->parasolidPartitionId = static_cast<std::int32_t>(thePartition);
  aBody->bodyId = theBodyId;
  aBody->displayShort = theLayer;
  boost::intrusive_ptr<NXSchema_Meta_Oset> aSet(new NXSchema_Meta_Oset());
  aSet->firstInt = 1;
  for (const std::int32_t anId : theFaceIds) {
    auto* aFace = Add<NXSchema_SolidTopol_SolidFace>(Data);
    aFace->parasolidPartitionId = static_cast<std::int32_t>(thePartition);
    aFace->parasolidEntityId = anId;
    aSet->members.push_back(aFace);
    myFaces[aBody].push_back(aFace);
  }
  aBody->topologySet = aSet;
  return aBody;
}

NXSchema_SolidTopol_SolidTopol* NXModelG_TestFile::Face(const NXSchema_SolidTopol_SolidBody* theBody,
                                                       std::int32_t theId) const
{
  for (NXSchema_SolidTopol_SolidTopol* aFace : myFaces.at(theBody)) {
    if (aFace->parasolidEntityId == theId) {
      return aFace;
    }
  }
  return nullptr;
}

// Creates one level-of-detail record for each level, holding its colour indices. A one-link area
// points back to the solid. The JT bytes are stored as a trailing record keyed by the facet body's
// persistent id.
NXSchema_FacetJTJT_FacetJTBody* NXModelG_TestFile::AddFacetBody(
  const NXSchema_SolidTopol_SolidBody* theSolid,
  const std::vector<std::pair<int, std::vector<std::int32_t>>>& theLevels, const std::string& theJT)
{
  auto* aFacet = Add<NXSchema_FacetJTJT_FacetJTBody>(Data);
  for (const auto& aLevel : theLevels) {
    boost::intrusive_ptr<NXSchema_FacetJTJT_FacetJTBodyLOD> aLod(new NXSchema_FacetJTJT_FacetJTBodyLOD());
    // The level index is narrowed to 8 bits.
    aLod->levelIndex = static_cast<std::uint8_t>(aLevel.first);
    aLod->colorIndices.assign(aLevel.second.begin(), aLevel.second.end());
    aFacet->levelsOfDetail.push_back(aLod);
  }
  auto* aLink = new NXSchema_RM_RMOneLinkRecordArea();
  aLink->link = const_cast<NXSchema_SolidTopol_SolidBody*>(theSolid);
  attachArea(*aFacet, aLink, 67201697);
  Model->AddTrailingRecord(static_cast<std::uint64_t>(aFacet->persistentId),
                           std::vector<char>(theJT.begin(), theJT.end()));
  return aFacet;
}

// One colour definition per entry, kept in the given order, so an entry's position in theColors is
// its record position.
void NXModelG_TestFile::AddColors(const std::vector<std::array<double, 3>>& theColors)
{
  auto* aTable = Add<NXSchema_COLOR_COLORTable>(Data);
  auto* anArea = new NXSchema_RM_RMComplexRecordArea();
  for (const auto& aColor : theColors) {
    boost::intrusive_ptr<NXSchema_RMComplex_CLRDEF> aDefinition(new NXSchema_RMComplex_CLRDEF());
    aDefinition->red = aColor[0];
    aDefinition->green = aColor[1];
    aDefinition->blue = aColor[2];
    anArea->records.push_back(aDefinition);
  }
  attachArea(*aTable, anArea, 1247942);
}

void NXModelG_TestFile::AddLayerMask(const std::vector<std::uint32_t>& theWords, bool theStored)
{
  auto* aParameter = Add<NXSchema_LAYER_LAYERParameter>(Data);
  // The mask is 17 zeros followed by the given words; two words give 19 values.
  NXSchema_Vector<std::int32_t> aValues(17, 0);
  for (const std::uint32_t aWord : theWords) {
    aValues.push_back(static_cast<std::int32_t>(aWord));
  }
  if (theStored) {
    // A stored mask is padded with zeros to at least StoredWords and put directly on the
    // parameter; otherwise it goes into an int record area.
    aValues.resize(std::max(aValues.size(), NXSchema_LAYER_LAYERParameter::StoredWords), 0);
    aParameter->values = aValues;
    return;
  }
  auto* anArea = new NXSchema_RM_RMIntRecordArea();
  anArea->values = aValues;
  attachArea(*aParameter, anArea, 65600);
}

std::int32_t NXModelG_TestFile::AddRecord(const std::string& theFile, const std::string& theKind)
{
  NXBase_PartRecord aRecord;
  aRecord.fields[0] = theFile.c_str();
  aRecord.fields[1] = theKind.c_str();
  myRecords.records.push_back(aRecord);
  // Returns the new record's index: 0 for the first call, 1 for the next.
  return static_cast<std::int32_t>(myRecords.records.size() - 1);
}

NXSchema_ExternalEntity* NXModelG_TestFile::AddExternal(std::int32_t theRecord, std::int32_t theTargetId,
                                                        NXBase_OMPartition* thePartition)
{
  // Adds the external entity to the given partition, or to Structure when none is given, under the
  // next object id. It records that id so IdOf can map the entity back.
  boost::intrusive_ptr<NXSchema_ExternalEntity> anEntity(new NXSchema_ExternalEntity(theRecord, theTargetId, 0, 0));
  (thePartition ? thePartition : Structure)->Add(myNextId, anEntity);
  myIds[anEntity.get()] = static_cast<std::int32_t>(myNextId++);
  return anEntity.get();
}

NXSchema_OCC_OCCInstance* NXModelG_TestFile::AddInstance(NXSchema_ExternalEntity* theTarget, const std::string& theName,
                                                         int theQuarterTurns, const std::array<double, 3>& theTranslation)
{
  auto* anInstance = Add<NXSchema_OCC_OCCInstance>(Structure);
  anInstance->childPart = theTarget;
  if (!theName.empty()) {
    auto aName = std::make_shared<NXSchema_SingleString>();
    aName->value = theName.c_str();
    anInstance->name = aName;
  }
  static const double THE_COS[4] = {1, 0, -1, 0};
  static const double THE_SIN[4] = {0, 1, 0, -1};
  // The quarter-turn count modulo 4 picks cos and sin. For example, 1 gives c = 0 and s = 1, so
  // the rows are (0, −1, 0, tx), (1, 0, 0, ty) and (0, 0, 1, tz): a turn about z followed by the
  // translation.
  const double c = THE_COS[theQuarterTurns % 4], s = THE_SIN[theQuarterTurns % 4];
  const double aMatrix[16] = {c, -s, 0, theTranslation[0], s, c, 0, theTranslation[1], 0, 0, 1, theTranslation[2],
                              0, 0, 0, 1};
  for (int i = 0; i < 16; ++i) {
    anInstance->transform[i] = aMatrix[i];
  }
  // Prepends to the part's instance list, so the list runs from the last instance added to the
  // first.
  anInstance->nextInstance = Part->firstInstance;
  Part->firstInstance = anInstance;
  return anInstance;
}

NXSchema_OCC_OCCPartOccurrence* NXModelG_TestFile::AddOccurrence(NXSchema_OCC_OCCPartOccurrence* theParent,
                                                                 std::int32_t theInstanceId)
{
  auto* anOccurrence = Add<NXSchema_OCC_OCCPartOccurrence>(Structure);
  anOccurrence->instanceTag.value = theInstanceId;
  // Appends at the end of the sibling chain so children keep their insertion order; each append
  // walks the whole chain.
  if (!theParent->firstChild) {
    theParent->firstChild = anOccurrence;
  } else {
    auto* aLast = dynamic_cast<NXSchema_OCC_OCCPartOccurrence*>(theParent->firstChild);
    while (aLast->nextSibling) {
      aLast = dynamic_cast<NXSchema_OCC_OCCPartOccurrence*>(aLast->nextSibling);
    }
    aLast->nextSibling = anOccurrence;
  }
  return anOccurrence;
}

NXSchema_OCC_OCCEntityOccurrence* NXModelG_TestFile::AddEntityOccurrence(NXSchema_OCC_OCCPartOccurrence* theOccurrence,
                                                                         std::int32_t theRecord,
                                                                         std::int32_t theTargetPersistentId)
{
  // Each entity occurrence gets its own external entity, and is prepended to the occurrence's
  // list.
  NXSchema_ExternalEntity* anExternal = AddExternal(theRecord, theTargetPersistentId);
  auto* anEntity = Add<NXSchema_OCC_OCCEntityOccurrence>(Structure);
  anEntity->entityTag.value = IdOf(anExternal);
  anEntity->link = theOccurrence->firstEntityOccurrence;
  theOccurrence->firstEntityOccurrence = anEntity;
  return anEntity;
}

void NXModelG_TestFile::Finish()
{
  // An empty record list is not handed to the model. Otherwise the records are moved in.
  if (!myRecords.records.empty()) {
    Model->AddPartRecords(6, std::move(myRecords));
  }
}

// Finishes the main file and each member before adding it. Each member is keyed by its model name
// plus ".prt", the same form AddRecord callers use, such as "leaf.prt".
NXBase_ModelSet NXModelG_MakeSet(NXModelG_TestFile& theMain, const std::vector<NXModelG_TestFile*>& theMembers)
{
  NXBase_ModelSet aSet;
  theMain.Finish();
  aSet.SetMainModel(theMain.Model);
  for (NXModelG_TestFile* aMember : theMembers) {
    aMember->Finish();
    aSet.AddModel(Base_UTF16String(aMember->Model->Name().ToUTF8() + ".prt"), aMember->Model);
  }
  return aSet;
}

} // namespace internal
} // namespace telva
