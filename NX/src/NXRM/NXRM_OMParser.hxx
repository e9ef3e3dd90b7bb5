#ifndef _NXRM_OMParser_HeaderFile
#define _NXRM_OMParser_HeaderFile

#include <NXBase_OMPartition.hxx>
#include <NXBase_PartRecordTable.hxx>
#include <NXRM_OMLayout.hxx>

#include <telva/Base_ByteView.hxx>
#include <telva/Base_ProgressScope.hxx>
#include <telva/Base_ProgressStatus.hxx>

#include <boost/intrusive_ptr.hpp>
#include <boost/optional.hpp>

#include <cstdint>
#include <memory>
#include <vector>

namespace telva {
namespace internal {

class NXRM_BaseDriver;

//! Reads one object-model partition: header, class and attribute tables, object table, string table and
//! external references, then lets each object's driver read the object's own bytes.
//! Every count, offset and length that the partition gives is checked against the partition's bytes before it
//! drives a read or an allocation; a partition that breaks its own tables raises NXBase_Exception.
class NXRM_OMParser
{
public:
  //! One object of the object table, as the object loop needs it.
  struct ObjectEntry
  {
    std::uint64_t id;                       //!< index in the object table
    const ClassDescriptor* classDescriptor; //!< its class-table entry
    const NXRM_BaseDriver* driver;          //!< its driver, null in missing-driver mode 2
    Base_ByteView view;                     //!< the object's bytes
    boost::intrusive_ptr<NXSchema_BaseEntity> object;
  };
  typedef std::vector<ObjectEntry, Base_Allocator<ObjectEntry>> ObjectList;

  //! theMissingDriverMode says what an object without a driver becomes: 0 nothing, 1 an unresolved pointer,
  //! 2 a plain base entity.
  NXRM_OMParser(std::int32_t theMissingDriverMode, std::int32_t thePartitionType);
  ~NXRM_OMParser();

  NXRM_OMParser(const NXRM_OMParser&) = delete;
  NXRM_OMParser& operator=(const NXRM_OMParser&) = delete;

  //! The status that every progress scope of the parser opens on; the caller assigns its own.
  Base_ProgressStatus& Progress() { return myProgress; }

  //! Reads the partition; theView covers it and is positioned at its first byte. The bytes must stay valid
  //! until Parse returns. An object whose reading raises a telva::Base_Exception is logged and passed over.
  void Parse(Base_ByteView& theView);

  //! The parsed partition, handed over to the caller.
  std::unique_ptr<NXBase_OMPartition> TakePartition() { return std::move(myPartition); }
  //! The partition, while the parser holds it.
  const NXBase_OMPartition* Partition() const { return myPartition.get(); }
  //! The part records of the string table, engaged when the partition has one.
  boost::optional<NXBase_PartRecordTable>& PartRecords() { return myPartRecords; }

  //! The header fields and class tables of the last Parse, or null before it.
  const OMLayout* Layout() const { return myLayout.get(); }
  //! Objects created through a driver by the last Parse.
  std::size_t NbCreatedObjects() const { return myNbCreated; }
  //! Objects whose reading raised an error in the last Parse.
  std::size_t NbFailedObjects() const { return myNbFailed; }
  //! Objects of the last Parse whose driver left bytes of their record unread: a sign that a driver and the
  //! stored layout of its class version disagree.
  std::size_t NbUnreadTails() const { return myNbUnreadTails; }

  //! What the last Parse did with the objects of one class-table entry.
  struct ClassTally
  {
    std::size_t created = 0;
    std::size_t failed = 0;
    std::size_t unreadTails = 0;
    std::size_t fewestUnread = 0; //!< smallest tail left unread, when there are tails
    std::size_t mostUnread = 0;   //!< largest tail left unread
  };
  //! One tally per class-table entry of the last Parse, in table order.
  const std::vector<ClassTally>& ClassTallies() const { return myClassTallies; }

private:
  ObjectList ReadLayout(Base_ByteView& theView, Base_ProgressScope& theScope);
  void ReadOMHeader(Base_ByteView& theView);
  void ReadClassTable(Base_ByteView& theView);
  void ReadClassTableV10(Base_ByteView& theView);
  void ReadClassTableV9(Base_ByteView& theView);
  void LinkSuperclasses(const std::vector<std::int32_t, Base_Allocator<std::int32_t>>& theIndices);
  //! Reads the class's data section and returns the number of bytes it took.
  std::size_t ReadClassStrings(ClassDescriptor& theClass);
  ObjectList ReadObjectTable(Base_ByteView& theView, NXBase_OMPartition& thePartition);
  void ReadStringTable(const std::uint8_t* theBegin, const std::uint8_t* theEnd);
  void ReadExternalEntities(const std::uint8_t* theBegin, const std::uint8_t* theEnd, NXBase_OMPartition& thePartition);

  //! For each class of the table, whether the object run walk passes over it: no objects of its own, or a
  //! sub-object class (one with the sub-object root among its ancestors).
  std::vector<char, Base_Allocator<char>> PassedOverClasses() const;
  //! Checks that an offset from the partition start lies inside the partition.
  std::size_t CheckedOffset(std::int64_t theOffset, const char* theWhat) const;

private:
  std::unique_ptr<NXBase_OMPartition> myPartition;
  Base_ProgressStatus myProgress;
  std::unique_ptr<OMLayout> myLayout;
  boost::optional<NXBase_PartRecordTable> myPartRecords;
  std::int32_t myMissingDriverMode;
  const std::uint8_t* myPartitionBase = nullptr;
  const std::uint8_t* myPartitionEnd = nullptr;
  std::size_t myNbCreated = 0;
  std::size_t myNbFailed = 0;
  std::size_t myNbUnreadTails = 0;
  std::vector<ClassTally> myClassTallies;
};

} // namespace internal
} // namespace telva

#endif
