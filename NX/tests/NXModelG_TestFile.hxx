#ifndef _NXModelG_TestFile_HeaderFile
#define _NXModelG_TestFile_HeaderFile

#include <NXBase_Model.hxx>
#include <NXBase_ModelSet.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXBase_PartRecordTable.hxx>
#include <NXSchema_ExternalEntity.hxx>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace telva {
namespace internal {

class NXSchema_OCC_OCCInstance;
class NXSchema_OCC_OCCPart;
class NXSchema_OCC_OCCPartOccurrence;
class NXSchema_OCC_OCCEntityOccurrence;
class NXSchema_SolidTopol_SolidBody;
class NXSchema_SolidTopol_SolidTopol;
class NXSchema_FacetJTJT_FacetJTBody;

//! An NX part file's model built in memory for the model-generation tests: a data partition (1), a structure
//! partition (6) with the part and its root occurrence, Parasolid partitions and trailing JT records holding
//! our stand-in payloads, and the part records that external entities name.
class NXModelG_TestFile
{
public:
  explicit NXModelG_TestFile(const std::string& theName, std::uint16_t theFormat = 1);

  std::shared_ptr<NXBase_Model> Model;
  NXBase_OMPartition* Data;
  NXBase_OMPartition* Structure;
  NXSchema_OCC_OCCPart* Part;
  NXSchema_OCC_OCCPartOccurrence* Root;

  //! A new object of class T in the partition, with the next id and persistent id.
  template <class T>
  T* Add(NXBase_OMPartition* thePartition)
  {
    boost::intrusive_ptr<T> anObject(new T());
    anObject->persistentId = myNextPersistentId++;
    thePartition->Add(myNextId, anObject);
    myIds[anObject.get()] = myNextId++;
    return anObject.get();
  }
  std::int32_t IdOf(const NXSchema_BaseEntity* theObject) const { return myIds.at(theObject); }

  //! A Parasolid partition of theType holding the bytes behind a plain block descriptor; returns its id.
  std::uint32_t AddParasolid(const std::string& theData, std::int32_t theType = 10);
  //! A solid body in a Parasolid partition, with its faces (parasolid ids) in its topology set.
  NXSchema_SolidTopol_SolidBody* AddBody(std::uint32_t thePartition, std::int32_t theBodyId,
                                         const std::vector<std::int32_t>& theFaceIds = {}, std::int16_t theLayer = 1);
  //! The face of theBody with parasolid id theId (added by AddBody).
  NXSchema_SolidTopol_SolidTopol* Face(const NXSchema_SolidTopol_SolidBody* theBody, std::int32_t theId) const;
  //! A facet body standing for theSolid, with levels of detail of the given indices and colour lists, and its
  //! JT bytes as the trailing record.
  NXSchema_FacetJTJT_FacetJTBody* AddFacetBody(const NXSchema_SolidTopol_SolidBody* theSolid,
                                               const std::vector<std::pair<int, std::vector<std::int32_t>>>& theLevels,
                                               const std::string& theJT);
  //! The colour table of the data partition.
  void AddColors(const std::vector<std::array<double, 3>>& theColors);
  //! The layer parameter with its mask words (from element 17 on): in its integer area (version 1), or, with
  //! theStored, in the words that the parameter stores itself (version 2).
  void AddLayerMask(const std::vector<std::uint32_t>& theWords, bool theStored = false);

  //! A part record of the structure table naming theFile; returns its index.
  std::int32_t AddRecord(const std::string& theFile, const std::string& theKind = "O");
  NXSchema_ExternalEntity* AddExternal(std::int32_t theRecord, std::int32_t theTargetId,
                                       NXBase_OMPartition* thePartition = nullptr);
  //! An instance of the part, first in its chain, placing theTarget (an external entity) with a rotation
  //! about Z by theQuarterTurns and theTranslation.
  NXSchema_OCC_OCCInstance* AddInstance(NXSchema_ExternalEntity* theTarget, const std::string& theName,
                                        int theQuarterTurns = 0, const std::array<double, 3>& theTranslation = {});
  //! An occurrence below theParent, last among its children, whose instance tag is theInstanceId.
  NXSchema_OCC_OCCPartOccurrence* AddOccurrence(NXSchema_OCC_OCCPartOccurrence* theParent, std::int32_t theInstanceId);
  //! An entity occurrence of theOccurrence naming an external entity that stands for theTarget of theFile.
  NXSchema_OCC_OCCEntityOccurrence* AddEntityOccurrence(NXSchema_OCC_OCCPartOccurrence* theOccurrence,
                                                        std::int32_t theRecord, std::int32_t theTargetPersistentId);

  //! Enters the part records; call once all are added.
  void Finish();

private:
  std::size_t myNextId = 1;
  std::int32_t myNextPersistentId = 1000;
  std::uint32_t myNextPartition = 10;
  std::map<const NXSchema_BaseEntity*, std::int32_t> myIds;
  NXBase_PartRecordTable myRecords;
  std::map<const NXSchema_SolidTopol_SolidBody*, std::vector<NXSchema_SolidTopol_SolidTopol*>> myFaces;
};

//! A model set of a main file and referenced files by name.
NXBase_ModelSet NXModelG_MakeSet(NXModelG_TestFile& theMain, const std::vector<NXModelG_TestFile*>& theMembers);

} // namespace internal
} // namespace telva

#endif
