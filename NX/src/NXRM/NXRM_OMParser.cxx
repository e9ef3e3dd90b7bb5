/*
 * Reads one object-model partition from a byte view and turns it into entities of myPartition.
 * Parse first runs ReadLayout, which reads the header, the class table (one record layout up to
 * format 9 and another above it), the object offset table, the string table and the external
 * records, and creates one entity per object. Only after that does Parse hand each object's byte
 * range to its driver, so every driver sees the whole class table and all object slots.
 * LayoutReader pairs the shared view with a primitive reader and turns counts, lengths and skips
 * that do not fit the bytes left into an NXBase_Exception that names the partition offset.
 * Per-class tallies are indexed by position in the class table, which does not grow once it is
 * filled.
 */
#include <NXRM_OMParser.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_ParserContext.hxx>
#include <NXRM_PrimitiveReader.hxx>
#include <NXSchema_ExternalEntity.hxx>
#include <NXSchema_UnresolvedPointer.hxx>

#include <telva/Base_Logger.hxx>
#include <telva/Base_ProgressScope.hxx>
#include <telva/NXRM_BaseDriver.hxx>

#include <boost/format.hpp>

#include <algorithm>
#include <cstring>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>

namespace telva {
namespace internal {

namespace {

//! A class read at other versions but not at this one loses every object of its run (the bodies of a newer
//! release, say): said once per run, at the level of an object that fails, so that the loss is seen.
void LogVersionWithoutLayout(const ClassDescriptor& theClass, const NXRM_DriverRegistry& theRegistry)
{
  // The registry is asked about the name without the class prefix. An objectCounter of zero means
  // the class owns no objects in this partition, so nothing is lost and nothing is logged.
  const telva_string aName = StripClassPrefix(theClass.name);
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (theClass.objectCounter == 0 || !theRegistry.HasClass(aName) || !aLogger.CanAccept(4)) {
    return;
  }
  const std::string aText = (boost::format("%1% objects of class %2% version %3% are not read: this reader has no "
                                           "layout for that version")
                             % theClass.objectCounter % aName.c_str() % theClass.version)
                              .str();
  aLogger.ForcedLog(4, Base_UTF16String(aText), "NX/src/NXRM/NXRM_OMParser", __LINE__,
                    "void telva::internal::NXRM_OMParser::Parse(telva::internal::Base_ByteView&)");
}

typedef std::vector<std::int32_t, Base_Allocator<std::int32_t>> IntVector;

//! What copies of class-table texts may take while a partition is read: this many times the partition, plus
//! a floor.
constexpr std::uint64_t THE_CLASS_STRING_COPY_RATIO = 64;
// The budget is computed in ReadLayout from these two values; the floor lets small partitions
// still copy short texts many times.
constexpr std::uint64_t THE_CLASS_STRING_COPY_FLOOR = 1u << 20;

// Formats in lowercase hexadecimal with a 0x prefix, so 255 gives "0xff".
std::string Hex(std::size_t theValue)
{
  std::ostringstream aStream;
  aStream << "0x" << std::hex << theValue;
  return aStream.str();
}

// Every layout error carries the same partition prefix, so callers can tell it apart from errors
// thrown by drivers.
[[noreturn]] void ThrowFormatError(const std::string& theText)
{
  throw NXBase_Exception(Base_UTF16String("NX: object-model partition: " + theText));
}

//! Reader of the partition's layout: the view plus where the partition starts, for messages.
class LayoutReader
{
public:
  // Skip, Text and Where work on myView directly, while the numeric reads go through myReader
  // built on the same view. All of them advance one shared position.
  LayoutReader(Base_ByteView& theView, const std::uint8_t* theBase, bool thePacked, bool theBigEndian)
    : myView(theView)
    , myBase(theBase)
    , myReader(theView, thePacked, theBigEndian)
  {
  }

  NXRM_PrimitiveReader& Reader() { return myReader; }
  Base_ByteView& View() { return myView; }

  // The offset is measured from the partition start, not from the current section, so an error
  // inside a class data section still names a partition offset.
  std::string Where() const { return "at offset " + Hex(static_cast<std::size_t>(myView.Begin() - myBase)); }

  std::int32_t Int32()
  {
    std::int32_t aValue = 0;
    myReader.ReadInt32(aValue);
    return aValue;
  }
  std::int16_t Int16()
  {
    std::int16_t aValue = 0;
    myReader.ReadInt16(aValue);
    return aValue;
  }
  std::uint32_t UInt32()
  {
    std::uint32_t aValue = 0;
    myReader.ReadUInt32(aValue);
    return aValue;
  }

  // A negative count, or one larger than the bytes left, throws before the view moves. Because the
  // parameter is int64, a UInt32 length above INT32_MAX arrives positive and is refused by the
  // size check instead of wrapping.
  void Skip(std::int64_t theCount, const char* theWhat)
  {
    if (theCount < 0 || static_cast<std::uint64_t>(theCount) > myView.Size()) {
      ThrowFormatError(std::string(theWhat) + " of " + std::to_string(theCount) + " bytes " + Where()
                       + " does not fit the " + std::to_string(myView.Size()) + " bytes left");
    }
    myView.Skip(static_cast<std::size_t>(theCount));
  }

  // The start is taken before Skip, so the text is exactly the bytes skipped. Skip's check
  // guarantees theLength is non-negative and in range before the cast.
  telva_string Text(std::int64_t theLength, const char* theWhat)
  {
    const std::uint8_t* aBegin = myView.Begin();
    Skip(theLength, theWhat);
    return telva_string(reinterpret_cast<const char*>(aBegin), static_cast<std::size_t>(theLength));
  }

  //! A text with an int16 length in front.
  telva_string ShortText(const char* theWhat) { return Text(Int16(), theWhat); }

  //! A count of items that take at least theMinBytes each, checked against the bytes left.
  std::size_t Count(std::int64_t theCount, std::size_t theMinBytes, const char* theWhat)
  {
    // Dividing the size instead of multiplying the count cannot overflow. With 100 bytes left and
    // theMinBytes 4, at most 25 items pass. theMinBytes must be nonzero, and every caller here
    // passes 1 to 15.
    if (theCount < 0 || static_cast<std::uint64_t>(theCount) > myView.Size() / theMinBytes) {
      ThrowFormatError(std::string(theWhat) + " " + std::to_string(theCount) + " " + Where() + " does not fit the "
                       + std::to_string(myView.Size()) + " bytes left");
    }
    return static_cast<std::size_t>(theCount);
  }

private:
  Base_ByteView& myView;
  const std::uint8_t* myBase;
  NXRM_PrimitiveReader myReader;
};

//! Position of the object with index theIndex of the boundary list, and of the boundary after it.
struct Boundary
{
  std::size_t offset;
  // Only kind 0 starts an object's bytes. The other kinds only end the object in front of them.
  int kind; // 0 object, 1 class data section, 2 string or external table
};

} // namespace

// myMissingDriverMode decides what ReadObjectTable does with an object whose class has no driver.
// With 1 it stores an unresolved pointer, with 2 it stores a plain entity that is never parsed,
// and with any other value the slot is left empty.
NXRM_OMParser::NXRM_OMParser(std::int32_t theMissingDriverMode, std::int32_t thePartitionType)
  : myPartition(new NXBase_OMPartition(thePartitionType))
  , myMissingDriverMode(theMissingDriverMode)
{
}

NXRM_OMParser::~NXRM_OMParser() = default;

// An offset equal to the partition size is accepted and points at its end. For a 0x100-byte
// partition, 0x100 passes and 0x101 throws. myPartitionBase and myPartitionEnd must already be
// set, as ReadLayout does first.
std::size_t NXRM_OMParser::CheckedOffset(std::int64_t theOffset, const char* theWhat) const
{
  const std::size_t aSize = static_cast<std::size_t>(myPartitionEnd - myPartitionBase);
  if (theOffset < 0 || static_cast<std::uint64_t>(theOffset) > aSize) {
    ThrowFormatError(std::string(theWhat) + " " + Hex(static_cast<std::size_t>(theOffset))
                     + " lies outside the partition of " + Hex(aSize) + " bytes");
  }
  return static_cast<std::size_t>(theOffset);
}

// The counters and tallies are reset on each call, so after a run they describe only this view.
void NXRM_OMParser::Parse(Base_ByteView& theView)
{
  myNbCreated = 0;
  myNbFailed = 0;
  myNbUnreadTails = 0;
  myClassTallies.clear();
  ObjectList anObjects;
  {
    // The layout takes 30 and the object bodies 70 of this call's progress range.
    Base_ProgressScope aScope(myProgress, 30);
    anObjects = ReadLayout(theView, aScope);
  }
  // Tallies are sized only after ReadLayout has filled the class table, since each one is found by
  // the class's position in it.
  myClassTallies.assign(myLayout->classes.size(), ClassTally());
  Base_ProgressScope aScope(myProgress, 70);
  aScope.SetRange(0, static_cast<double>(anObjects.size()));
  const NXRM_DriverRegistry& aRegistry = GetDriverRegistry();
  const auto aFailed = [this](std::uint64_t theId, const std::string& theWhat, ClassTally& theTally) {
    ++myNbFailed;
    ++theTally.failed;
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept(4)) {
      const std::string aText = (boost::format(NXBase_HiddenTexts::ObjectFailedFormat) % theId % theWhat).str();
      aLogger.ForcedLog(4, Base_UTF16String(aText), "NX/src/NXRM/NXRM_OMParser", 543,
                        "void telva::internal::NXRM_OMParser::Parse(telva::internal::Base_ByteView&)");
    }
  };
  for (ObjectEntry& anEntry : anObjects) {
    Base_ProgressScope anObjectScope(aScope, 1);
    // Cancelling returns at once. Objects already created stay in the partition, and their bodies
    // stay unparsed.
    if (myProgress.WasCanceled()) {
      return;
    }
    // Entries with no driver come from missing-driver mode 2. Their placeholder entity is kept,
    // but its bytes are never read and it counts neither as created nor as failed.
    if (!anEntry.driver) {
      continue;
    }
    const NXRM_ParserContext aContext(myPartition.get(), &aRegistry, myLayout.get(), anEntry.id,
                                      anEntry.classDescriptor);
    // The pointer difference gives the class's table position. This holds only because classes
    // never reallocates after ReadClassTable.
    ClassTally& aTally = myClassTallies[static_cast<std::size_t>(anEntry.classDescriptor - myLayout->classes.data())];
    // Counted before parsing, so an object that throws counts as both created and failed.
    ++aTally.created;
    try {
      anEntry.driver->Parse(anEntry.view, anEntry.object.get(), aContext);
      // A driver that stops early leaves a tail. The first tail sets fewestUnread, so tails of 12
      // and then 4 bytes give fewest 4 and most 12.
      if (!anEntry.view.IsEmpty()) {
        ++myNbUnreadTails;
        const std::size_t aTail = anEntry.view.Size();
        aTally.fewestUnread = aTally.unreadTails == 0 ? aTail : std::min(aTally.fewestUnread, aTail);
        aTally.mostUnread = std::max(aTally.mostUnread, aTail);
        ++aTally.unreadTails;
      }
    } catch (const Base_Exception& anError) {
      aFailed(anEntry.id, anError.What().ToUTF8().c_str(), aTally);
    } catch (const std::length_error& anError) {
      // A negative count or length inside one record (a damaged file) fails that object, not the whole read.
      aFailed(anEntry.id, anError.what(), aTally);
    }
  }
}

// Order matters here. The header gives the counts and offsets, and the class table gives the
// object counters and data offsets that ReadObjectTable needs to split objects into runs and byte
// ranges.
NXRM_OMParser::ObjectList NXRM_OMParser::ReadLayout(Base_ByteView& theView, Base_ProgressScope& theScope)
{
  myPartitionBase = theView.Begin();
  myPartitionEnd = theView.End();
  myLayout.reset(new OMLayout());
  // For a 1,000-byte partition the budget is 1,048,576 + 64 × 1,000 = 1,112,576 bytes of copied
  // class-table text.
  myLayout->classStringBytesLeft = THE_CLASS_STRING_COPY_FLOOR + THE_CLASS_STRING_COPY_RATIO * theView.Size();
  {
    Base_ProgressScope aScope(theScope, 50);
    ReadOMHeader(theView);
    ReadClassTable(theView);
  }
  ObjectList anObjects;
  {
    Base_ProgressScope aScope(theScope, 20);
    anObjects = ReadObjectTable(theView, *myPartition);
  }
  Base_ProgressScope aScope(theScope, 30);
  // The external table offset is always checked. The string table is read only when the header
  // counts strings and gives it a nonzero offset, and it runs up to the external table.
  const std::size_t anExternalTable = CheckedOffset(myLayout->externalTableOffset, "external table offset");
  if (myLayout->stringCount > 0 && myLayout->stringTableOffset != 0) {
    const std::size_t aStringTable = CheckedOffset(myLayout->stringTableOffset, "string table offset");
    // With a string table at 0x200 and an external table at 0x180, the range would be negative, so
    // it is refused here.
    if (aStringTable > anExternalTable) {
      ThrowFormatError("string table at " + Hex(aStringTable) + " ends before it begins, at the external table "
                       + Hex(anExternalTable));
    }
    ReadStringTable(myPartitionBase + aStringTable, myPartitionBase + anExternalTable);
  }
  // The external records run from their table to the end of the partition.
  ReadExternalEntities(myPartitionBase + anExternalTable, myPartitionEnd, *myPartition);
  return anObjects;
}

void NXRM_OMParser::ReadOMHeader(Base_ByteView& theView)
{
  // The first two bytes must match the partition tag. A view shorter than two bytes is refused
  // before the compare.
  if (theView.Size() < 2 || std::memcmp(theView.GetString(2).first, NXBase_HiddenTexts::PartitionTag, 2) != 0) {
    throw NXBase_Exception(Base_UTF16String(NXBase_HiddenTexts::WrongPartitionTag));
  }
  OMLayout& aLayout = *myLayout;
  // The probe only skips the five-byte order block. The order itself is taken from the fourth byte
  // of the partition: zero selects big-endian.
  LayoutReader aProbe(theView, myPartitionBase, false, false);
  aProbe.Skip(5, "the byte-order block");
  aLayout.bigEndian = myPartitionBase[3] == 0;
  // The second reader continues on the same view after the block, with the byte order just found.
  // The header is never packed.
  LayoutReader aReader(theView, myPartitionBase, false, aLayout.bigEndian);
  aLayout.format = aReader.Int32();
  aLayout.flags = aReader.UInt32();
  if (aLayout.flags & OMLayout::FlagLongHeader) {
    aReader.Skip(4, "the long header");
  }
  aReader.Skip(4, "a header field");
  // Both lengths are read unsigned and widened to int64 by Skip, so a huge length is refused and
  // never wraps.
  aReader.Skip(aReader.UInt32(), "the first header text");
  aReader.Skip(aReader.UInt32(), "the second header text");
  aLayout.objectCount = aReader.Int32();
  aReader.Skip(8, "a header field");
  aLayout.classCount = aReader.Int32();
  aLayout.externalCount = aReader.Int32();
  // Formats above 9 carry one more field before the string count. This is the same split that
  // ReadClassTable uses between its two record layouts.
  if (aLayout.format > 9) {
    aReader.Skip(4, "a header field");
  }
  aLayout.stringCount = aReader.Int32();
  aLayout.stringTableOffset = aReader.Int32();
  aLayout.externalTableOffset = aReader.Int32();
  // Negative counts stop the read here, before any of them is cast to a size. The two table
  // offsets are checked later by CheckedOffset.
  if (aLayout.objectCount < 0 || aLayout.classCount < 0 || aLayout.externalCount < 0 || aLayout.stringCount < 0) {
    ThrowFormatError("negative count in the header (objects " + std::to_string(aLayout.objectCount) + ", classes "
                     + std::to_string(aLayout.classCount) + ", externals " + std::to_string(aLayout.externalCount)
                     + ", strings " + std::to_string(aLayout.stringCount) + ")");
  }
}

// IndexClasses runs only after the table is complete, so the pointers it stores cannot move
// afterwards.
void NXRM_OMParser::ReadClassTable(Base_ByteView& theView)
{
  if (myLayout->format > 9) {
    ReadClassTableV10(theView);
  } else {
    ReadClassTableV9(theView);
  }
  myLayout->IndexClasses();
}

// Fields are packed when FlagCompact is set. Classes refer to the module list by int16 index, so
// the module list is read first.
void NXRM_OMParser::ReadClassTableV10(Base_ByteView& theView)
{
  OMLayout& aLayout = *myLayout;
  LayoutReader aReader(theView, myPartitionBase, (aLayout.flags & OMLayout::FlagCompact) != 0, aLayout.bigEndian);

  // Each module entry takes at least two bytes (a packed length and a packed version).
  std::vector<std::pair<telva_string, std::int32_t>, Base_Allocator<std::pair<telva_string, std::int32_t>>> aModules;
  // The count is checked against the bytes left at two bytes per entry before any space is
  // reserved.
  const std::size_t aModuleCount = aReader.Count(aReader.Int32(), 2, "module count");
  aModules.reserve(aModuleCount);
  for (std::size_t i = 0; i < aModuleCount; ++i) {
    telva_string aName = aReader.ShortText("a module name");
    const std::int32_t aVersion = aReader.Int32();
    aModules.emplace_back(std::move(aName), aVersion);
  }

  // A class record takes at least 13 bytes: three packed fields, a packed length, an int32 and 8 bytes.
  aLayout.classes.reserve(aReader.Count(aLayout.classCount, 13, "class count"));
  // Superclass indices are kept aside and linked only after every class exists, since a class may
  // name a later entry.
  IntVector aSuperclasses;
  aSuperclasses.reserve(static_cast<std::size_t>(aLayout.classCount));
  for (std::int32_t i = 0; i < aLayout.classCount; ++i) {
    const std::int16_t aModule = aReader.Int16();
    // Module indices must fall inside the module list just read. For example, index 3 of 3 modules
    // throws.
    if (aModule < 0 || static_cast<std::size_t>(aModule) >= aModules.size()) {
      ThrowFormatError("class " + std::to_string(i) + " names module " + std::to_string(aModule) + " of "
                       + std::to_string(aModules.size()) + " " + aReader.Where());
    }
    ClassDescriptor aClass;
    // The module name is copied into every class that names it, so the copy is charged. Ten
    // thousand classes naming one 30,000-byte module would copy 300,000,000 bytes, far above the
    // budget of a partition that size.
    aLayout.ChargeCopy(aModules[static_cast<std::size_t>(aModule)].first.size(), "module names of classes");
    aClass.module = aModules[static_cast<std::size_t>(aModule)].first;
    aClass.version = aModules[static_cast<std::size_t>(aModule)].second;
    aClass.name = aReader.ShortText("a class name");
    // This field is read only to move past it.
    aReader.Int32();
    // An index of -1 means the class has no superclass; LinkSuperclasses checks every other value.
    aSuperclasses.push_back(aReader.Int16());
    aReader.Skip(8, "a class record");
    aLayout.classes.push_back(std::move(aClass));
  }
  LinkSuperclasses(aSuperclasses);

  // The attribute table exists only when FlagAttributeTable is set. Each entry names its value
  // class by table index and inherits that class's name, module and version.
  if (aLayout.flags & OMLayout::FlagAttributeTable) {
    const std::size_t anAttributeCount = aReader.Count(aReader.Int32(), 3, "attribute count");
    aLayout.attributes.reserve(anAttributeCount);
    for (std::size_t i = 0; i < anAttributeCount; ++i) {
      const std::int16_t aClassIndex = aReader.Int16();
      // The check is against classCount, which equals the size of the filled class table.
      if (aClassIndex < 0 || aClassIndex >= aLayout.classCount) {
        ThrowFormatError("attribute " + std::to_string(i) + " names class " + std::to_string(aClassIndex) + " of "
                         + std::to_string(aLayout.classCount) + " " + aReader.Where());
      }
      const ClassDescriptor& aClass = aLayout.classes[static_cast<std::size_t>(aClassIndex)];
      AttributeDescriptor anAttribute;
      // Each attribute copies its class's name and module, so both sizes are charged together.
      aLayout.ChargeCopy(aClass.name.size() + aClass.module.size(), "class names of attributes");
      anAttribute.valueClass = aClass.name;
      anAttribute.module = aClass.module;
      anAttribute.version = static_cast<std::uint32_t>(aClass.version);
      anAttribute.name = aReader.ShortText("an attribute name");
      aReader.Int32();
      aLayout.attributes.push_back(std::move(anAttribute));
    }
  }

  // One byte per counter is the minimum, because a packed int32 can take one byte.
  aReader.Count(aLayout.classCount, 1, "object counters of classes");
  for (ClassDescriptor& aClass : aLayout.classes) {
    aClass.objectCounter = static_cast<std::uint32_t>(aReader.Int32());
  }
  // The data offsets are little-endian and never packed, whatever the partition's encoding.
  LayoutReader anOffsets(theView, myPartitionBase, false, false);
  // The offsets are plain int32s, so four bytes are required for each class.
  anOffsets.Count(aLayout.classCount, 4, "data offsets of classes");
  // Each class reads its own section: sections that overlap, or classes that share one, would copy the same
  // bytes once per class. Together the sections cannot take more bytes than the partition has.
  const std::size_t aPartitionSize = static_cast<std::size_t>(myPartitionEnd - myPartitionBase);
  // The bytes read from each section are summed. In a 1,000-byte partition, two classes sharing an
  // offset and each reading 600 bytes sum to 1,200 and throw.
  std::size_t aSectionBytes = 0;
  for (ClassDescriptor& aClass : aLayout.classes) {
    aClass.dataOffset = anOffsets.Int32();
    // An offset of zero means the class has no data section. Such a class is also left out of the
    // object boundaries.
    if (aClass.dataOffset != 0) {
      aSectionBytes += ReadClassStrings(aClass);
      if (aSectionBytes > aPartitionSize) {
        ThrowFormatError("the class data sections take " + std::to_string(aSectionBytes) + " bytes of a partition of "
                         + std::to_string(aPartitionSize) + ": they overlap");
      }
    }
  }
}

// Reads the section in its own view, from the class's offset to the end of the partition, so the
// shared view stays where it was. Returns the bytes consumed.
std::size_t NXRM_OMParser::ReadClassStrings(ClassDescriptor& theClass)
{
  const std::size_t anOffset = CheckedOffset(theClass.dataOffset, "class data offset");
  Base_ByteView aSection(myPartitionBase + anOffset, myPartitionEnd);
  LayoutReader aReader(aSection, myPartitionBase, (myLayout->flags & OMLayout::FlagCompact) != 0, myLayout->bigEndian);
  const std::int32_t aFirstCount = aReader.Int32();
  const std::int32_t aSecondCount = aReader.Int32();
  // Each string takes at least its length byte and the byte after the text.
  const std::size_t aCounts[2] = {aReader.Count(aFirstCount, 2, "first string count of a class data section"),
                                  aReader.Count(aSecondCount, 2, "second string count of a class data section")};
  // Each count passed on its own, but together they must also fit at two bytes per string.
  if (aCounts[0] + aCounts[1] > aSection.Size() / 2) {
    ThrowFormatError("string counts of the data section of class " + std::string(theClass.name.c_str())
                     + " exceed its bytes");
  }
  ClassDescriptor::StringList* const aLists[2] = {&theClass.firstStrings, &theClass.secondStrings};
  for (int aListIndex = 0; aListIndex < 2; ++aListIndex) {
    ClassDescriptor::StringList* aList = aLists[aListIndex];
    const std::size_t aCount = aCounts[aListIndex];
    aList->reserve(aCount);
    for (std::size_t i = 0; i < aCount; ++i) {
      // The length counts the text and one byte after it, which is not part of the string.
      const std::int32_t aLength = aReader.Int32();
      // A length of at least 1 is needed for the trailing byte. A length of 4 gives a 3-byte text
      // and one skipped byte.
      if (aLength < 1) {
        ThrowFormatError("string length " + std::to_string(aLength) + " in a class data section " + aReader.Where());
      }
      aList->push_back(aReader.Text(aLength - 1, "a class data string"));
      aReader.Skip(1, "a class data string");
    }
  }
  // The view's advance is the number of bytes the section took.
  return static_cast<std::size_t>(aSection.Begin() - (myPartitionBase + anOffset));
}

// Fields in this layout are never packed. All superclass indices come before the class records.
void NXRM_OMParser::ReadClassTableV9(Base_ByteView& theView)
{
  OMLayout& aLayout = *myLayout;
  LayoutReader aReader(theView, myPartitionBase, false, aLayout.bigEndian);

  // Two bytes of superclass index and at least 13 bytes of record per class.
  aLayout.classes.reserve(aReader.Count(aLayout.classCount, 15, "class count"));
  IntVector aSuperclasses;
  aSuperclasses.reserve(static_cast<std::size_t>(aLayout.classCount));
  for (std::int32_t i = 0; i < aLayout.classCount; ++i) {
    aSuperclasses.push_back(aReader.Int16());
  }
  for (std::int32_t i = 0; i < aLayout.classCount; ++i) {
    ClassDescriptor aClass;
    // The leading byte of each class record is not kept.
    aReader.Skip(1, "a class record");
    aClass.module = aReader.ShortText("a module name");
    aClass.version = aReader.Int32();
    aClass.name = aReader.ShortText("a class name");
    aReader.Skip(4, "a class record");
    aLayout.classes.push_back(std::move(aClass));
  }
  LinkSuperclasses(aSuperclasses);

  // The attribute table is present only when its tag follows the class records. The tag is skipped
  // on the shared view, so aReader continues right after it.
  const std::size_t aTagLength = std::strlen(NXBase_HiddenTexts::AttributeTableTag);
  if (theView.Size() >= aTagLength
      && std::memcmp(theView.Begin(), NXBase_HiddenTexts::AttributeTableTag, aTagLength) == 0) {
    theView.Skip(aTagLength);
    // An attribute record takes at least 15 bytes: a byte, three lengths, a version and 4 bytes.
    const std::size_t anAttributeCount = aReader.Count(aReader.Int32(), 15, "attribute count");
    aLayout.attributes.reserve(anAttributeCount);
    for (std::size_t i = 0; i < anAttributeCount; ++i) {
      AttributeDescriptor anAttribute;
      aReader.Skip(1, "an attribute record");
      anAttribute.module = aReader.ShortText("a module name");
      anAttribute.version = aReader.UInt32();
      anAttribute.valueClass = aReader.ShortText("a value class name");
      anAttribute.name = aReader.ShortText("an attribute name");
      aReader.Skip(4, "an attribute record");
      aLayout.attributes.push_back(std::move(anAttribute));
    }
  }

  // Counters here are fixed four-byte values.
  aReader.Count(aLayout.classCount, 4, "object counters of classes");
  for (ClassDescriptor& aClass : aLayout.classes) {
    aClass.objectCounter = aReader.UInt32();
  }
}

// theIndices holds one entry per class, since both callers push exactly classCount values. -1
// marks a root.
void NXRM_OMParser::LinkSuperclasses(const IntVector& theIndices)
{
  auto& aClasses = myLayout->classes;
  for (std::size_t i = 0; i < aClasses.size(); ++i) {
    const std::int32_t anIndex = theIndices[i];
    if (anIndex == -1) {
      continue;
    }
    if (anIndex < 0 || static_cast<std::size_t>(anIndex) >= aClasses.size()) {
      ThrowFormatError("class " + std::to_string(i) + " names superclass " + std::to_string(anIndex) + " of "
                       + std::to_string(aClasses.size()));
    }
    // These pointers point into classes, so the vector must not grow after this point.
    aClasses[i].superclass = &aClasses[static_cast<std::size_t>(anIndex)];
  }
  // Every walk up the superclass links must end: mark each class once its chain is known to end.
  std::vector<char, Base_Allocator<char>> aState(aClasses.size(), 0); // 0 unknown, 1 on the walk, 2 ends
  // Take A→B→A. The walk marks A and B with 1 and then meets A again in state 1. Because A has a
  // superclass, that is a cycle. For the chain 0→1→2, the walk stops at root 2, which is also in
  // state 1 but has no superclass, so nothing is thrown.
  for (std::size_t i = 0; i < aClasses.size(); ++i) {
    std::size_t aCurrent = i;
    while (aState[aCurrent] == 0) {
      aState[aCurrent] = 1;
      const ClassDescriptor* aSuperclass = aClasses[aCurrent].superclass;
      if (!aSuperclass) {
        break;
      }
      aCurrent = static_cast<std::size_t>(aSuperclass - aClasses.data());
    }
    // A root reached during this walk is also in state 1, so the superclass test is what tells a
    // cycle from a normal end.
    if (aState[aCurrent] == 1 && aClasses[aCurrent].superclass) {
      ThrowFormatError("the superclass links of class " + std::to_string(i) + " (" + aClasses[i].name.c_str()
                       + ") form a cycle");
    }
    // Marks the path just walked, up to the first class already known to end. Later walks that
    // reach these classes stop there at once.
    for (std::size_t aMark = i; aState[aMark] == 1;) {
      aState[aMark] = 2;
      const ClassDescriptor* aSuperclass = aClasses[aMark].superclass;
      if (!aSuperclass) {
        break;
      }
      aMark = static_cast<std::size_t>(aSuperclass - aClasses.data());
    }
  }
}

// Returns one flag per class. The flag is set when the class counts no objects or has the
// sub-object class as an ancestor. The class bearing that name itself is not marked by the
// ancestor test.
std::vector<char, Base_Allocator<char>> NXRM_OMParser::PassedOverClasses() const
{
  // Whether a class descends from the sub-object root is found once per class and shared down the chains:
  // walking every class's ancestors anew costs the square of the table's depth.
  const auto& aClasses = myLayout->classes;
  enum : char
  {
    Unknown,
    Descends,
    DoesNotDescend
  };
  std::vector<char, Base_Allocator<char>> aStates(aClasses.size(), Unknown);
  std::vector<std::size_t, Base_Allocator<std::size_t>> aPath;
  for (std::size_t i = 0; i < aClasses.size(); ++i) {
    // Up from the class until a class whose state is known, the root, or a sub-object root above; the links
    // are known to end (LinkSuperclasses).
    aPath.clear();
    std::size_t aCurrent = i;
    char aState = Unknown;
    // For D→C→R, with R named as the sub-object root: D is pushed, C is pushed, and C's superclass
    // matches, so both are marked Descends. A later E→D stops at D and takes its state.
    while (aState == Unknown) {
      if (aStates[aCurrent] != Unknown) {
        aState = aStates[aCurrent];
        break;
      }
      aPath.push_back(aCurrent);
      const ClassDescriptor* aSuperclass = aClasses[aCurrent].superclass;
      if (!aSuperclass) {
        aState = DoesNotDescend;
      } else if (StripClassPrefix(aSuperclass->name) == NXBase_HiddenTexts::SubObjectClass) {
        aState = Descends;
      } else {
        aCurrent = static_cast<std::size_t>(aSuperclass - aClasses.data());
      }
    }
    for (const std::size_t aClass : aPath) {
      aStates[aClass] = aState;
    }
  }
  std::vector<char, Base_Allocator<char>> aPassedOver(aClasses.size(), 0);
  for (std::size_t i = 0; i < aClasses.size(); ++i) {
    // A class with a zero counter has to be passed over. Otherwise its run counter would never
    // match in ReadObjectTable, and it would take every object that follows.
    aPassedOver[i] = aClasses[i].objectCounter == 0 || aStates[i] == Descends;
  }
  return aPassedOver;
}

// Builds a byte range and an entity for each object. Objects are assigned to classes in runs whose
// lengths are the class object counters.
NXRM_OMParser::ObjectList NXRM_OMParser::ReadObjectTable(Base_ByteView& theView, NXBase_OMPartition& thePartition)
{
  const OMLayout& aLayout = *myLayout;
  LayoutReader aReader(theView, myPartitionBase, false, aLayout.bigEndian);

  // One int32 offset per object, each within the partition.
  const std::size_t anObjectCount = aReader.Count(aLayout.objectCount, 4, "object count");
  std::vector<Boundary, Base_Allocator<Boundary>> aBoundaries;
  aBoundaries.reserve(anObjectCount + 1 + aLayout.classes.size());
  for (std::size_t i = 0; i < anObjectCount; ++i) {
    aBoundaries.push_back(Boundary{CheckedOffset(aReader.Int32(), "object offset"), 0});
  }
  // The objects end where the string table starts, or at the external table when there is no
  // string table.
  aBoundaries.push_back(
    Boundary{CheckedOffset(aLayout.stringTableOffset != 0 ? aLayout.stringTableOffset : aLayout.externalTableOffset,
                           "table offset"),
             2});
  // Class data sections also end the object that lies before them.
  for (const ClassDescriptor& aClass : aLayout.classes) {
    if (aClass.dataOffset != 0) {
      aBoundaries.push_back(Boundary{CheckedOffset(aClass.dataOffset, "class data offset"), 1});
    }
  }
  // Byte ranges are handed out in ascending offset order. With objects at 0x40 and 0x80, a section
  // at 0x60 and the table at 0xA0, object 0 gets 0x40–0x60 and object 1 gets 0x80–0xA0.
  std::stable_sort(aBoundaries.begin(), aBoundaries.end(),
                   [](const Boundary& theLeft, const Boundary& theRight) { return theLeft.offset < theRight.offset; });

  const std::int32_t anIdCount = aReader.Int32();
  // Ids may cover only the first objects. The rest keep id 0.
  if (anIdCount < 0 || anIdCount > aLayout.objectCount) {
    ThrowFormatError("persistent id count " + std::to_string(anIdCount) + " for " + std::to_string(anObjectCount)
                     + " objects " + aReader.Where());
  }
  aReader.Count(anIdCount, 4, "persistent id count");
  IntVector anIds(anObjectCount, 0);
  for (std::int32_t i = 0; i < anIdCount; ++i) {
    anIds[static_cast<std::size_t>(i)] = aReader.Int32();
  }

  const NXRM_DriverRegistry& aRegistry = GetDriverRegistry();
  ObjectList anObjects;
  anObjects.reserve(anObjectCount);

  // Objects come in runs, one run per class that owns top-level objects, in class-table order. The walk
  // starts at the first such class: one that is passed over would never end its run.
  const std::vector<char, Base_Allocator<char>> aPassedOver = PassedOverClasses();
  const auto anIsPassedOver = [&aLayout, &aPassedOver](decltype(aLayout.classes.begin()) theClass) {
    return aPassedOver[static_cast<std::size_t>(theClass - aLayout.classes.begin())] != 0;
  };
  // The walk starts at the first class that is not passed over.
  auto aClass = aLayout.classes.begin();
  while (aClass != aLayout.classes.end() && anIsPassedOver(aClass)) {
    ++aClass;
  }
  // The driver is looked up once per run and reused for all its objects.
  const NXRM_BaseDriver* aDriver = nullptr;
  bool isDriverKnown = false;
  std::uint32_t aRun = 0;
  std::size_t aNextBoundary = 0;
  for (std::size_t i = 0; i < anObjectCount; ++i) {
    if (aClass == aLayout.classes.end()) {
      ThrowFormatError("object " + std::to_string(i) + " of " + std::to_string(anObjectCount)
                       + " has no class: the class runs end sooner");
    }
    // There are exactly anObjectCount kind-0 boundaries and this loop runs once per object, so the
    // search always finds one.
    while (aBoundaries[aNextBoundary].kind != 0) {
      ++aNextBoundary;
    }
    const std::size_t aBegin = aBoundaries[aNextBoundary].offset;
    ++aNextBoundary;
    // The last boundary in the list ends at the partition end.
    const std::size_t anEnd = aNextBoundary < aBoundaries.size()
                                ? aBoundaries[aNextBoundary].offset
                                : static_cast<std::size_t>(myPartitionEnd - myPartitionBase);
    if (!isDriverKnown) {
      aDriver = aRegistry.Find(MakeDriverKey(*aClass, true));
      isDriverKnown = true;
      if (!aDriver) {
        LogVersionWithoutLayout(*aClass, aRegistry);
      }
    }
    const Base_ByteView anObjectView(myPartitionBase + aBegin, myPartitionBase + anEnd);
    if (aDriver) {
      boost::intrusive_ptr<NXSchema_BaseEntity> anObject = aDriver->CreateObject();
      anObject->persistentId = anIds[i];
      // Slot i of the partition matches index i of the offset table.
      thePartition.Add(i, anObject);
      anObjects.push_back(ObjectEntry{i, &*aClass, aDriver, anObjectView, std::move(anObject)});
      ++myNbCreated;
    } else if (myMissingDriverMode == 1) {
      thePartition.Add(i, boost::intrusive_ptr<NXSchema_BaseEntity>(new NXSchema_UnresolvedPointer(i)));
    } else if (myMissingDriverMode == 2) {
      boost::intrusive_ptr<NXSchema_BaseEntity> anObject(new NXSchema_BaseEntity());
      anObject->persistentId = anIds[i];
      thePartition.Add(i, anObject);
      anObjects.push_back(ObjectEntry{i, &*aClass, nullptr, anObjectView, std::move(anObject)});
    }
    // With a counter of 3, objects 0 to 2 belong to this class, and object 3 starts the next class
    // that is not passed over. The driver is then looked up again.
    if (++aRun == aClass->objectCounter) {
      aRun = 0;
      isDriverKnown = false;
      do {
        ++aClass;
      } while (aClass != aLayout.classes.end() && anIsPassedOver(aClass));
    }
  }
  return anObjects;
}

// Each entry holds two texts and a list of 8-byte pairs. The pairs are skipped, and the first text
// is split into fields.
void NXRM_OMParser::ReadStringTable(const std::uint8_t* theBegin, const std::uint8_t* theEnd)
{
  Base_ByteView aView(theBegin, theEnd);
  // Little-endian whatever the partition's byte order.
  LayoutReader aReader(aView, myPartitionBase, false, false);
  NXBase_PartRecordTable aTable;
  // An entry takes at least 12 bytes: two lengths and a pair count.
  aTable.records.reserve(aReader.Count(myLayout->stringCount, 12, "string count"));
  // The count was checked at 12 bytes per entry before the loop.
  for (std::int32_t i = 0; i < myLayout->stringCount; ++i) {
    const telva_string aText = aReader.Text(aReader.Int32(), "a string-table text");
    if (aText.empty()) {
      throw std::out_of_range("NX: empty string-table text");
    }
    const char aFirst = aText[0];
    // A leading digit gives the length of a prefix. For "3abcNAMEx", fields[3] is "abc", fields[0]
    // is "NAME" and fields[1] is "x". Without a digit, the first character is still dropped.
    const std::size_t aDigits = (aFirst >= '0' && aFirst <= '9') ? static_cast<std::size_t>(aFirst - '0') : 0;
    if (aDigits + 1 > aText.size()) {
      throw std::out_of_range("NX: string-table text shorter than its leading digit says");
    }
    NXBase_PartRecord aRecord;
    aRecord.fields[3] = aText.substr(1, aDigits);
    // When the text is only a prefix and one last character, the length is 0 and fields[0] is
    // empty.
    aRecord.fields[0] = aText.substr(aDigits + 1, aText.size() > aDigits + 2 ? aText.size() - aDigits - 2 : 0);
    aRecord.fields[1] = aText.substr(aText.size() - 1);
    aRecord.fields[2] = aReader.Text(aReader.Int32(), "a string-table text");
    // The pair count is checked at 8 bytes each, so the product fits the bytes left before Skip.
    aReader.Skip(static_cast<std::int64_t>(aReader.Count(aReader.Int32(), 8, "pair count")) * 8, "string-table pairs");
    aTable.records.push_back(std::move(aRecord));
  }
  // myPartRecords is replaced only after every entry is read, so a throw leaves the previous table
  // in place.
  myPartRecords = std::move(aTable);
}

// External records fill the partition slots after the objects. Record j goes to slot objectCount +
// j.
void NXRM_OMParser::ReadExternalEntities(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                         NXBase_OMPartition& thePartition)
{
  const OMLayout& aLayout = *myLayout;
  Base_ByteView aView(theBegin, theEnd);
  LayoutReader aReader(aView, myPartitionBase, (aLayout.flags & OMLayout::FlagCompact) != 0, aLayout.bigEndian);
  // A record takes at least 4 bytes (a byte and three packed values); format 9 and 10 partitions carry
  // bytes after the last record, which are not records.
  const std::size_t aCount = aReader.Count(aLayout.externalCount, 4, "external count");
  for (std::size_t j = 0; j < aCount; ++j) {
    std::uint8_t aLead = 0;
    aReader.Reader().ReadUInt8(aLead);
    const std::int32_t aRecordIndex = aReader.Int32();
    const std::int32_t aTargetId = aReader.Int32();
    const std::int32_t aThirdValue = aReader.Int32();
    // Only formats above 7 carry the fourth value. Older ones get -1.
    const std::int32_t aFourthValue = aLayout.format > 7 ? aReader.Int32() : -1;
    // The extra tail byte is read only to move past it.
    if (aLayout.flags & OMLayout::FlagExternalTail) {
      aReader.Reader().ReadUInt8(aLead);
    }
    thePartition.Add(static_cast<std::size_t>(aLayout.objectCount) + j,
                     boost::intrusive_ptr<NXSchema_BaseEntity>(
                       new NXSchema_ExternalEntity(aRecordIndex, aTargetId, aThirdValue, aFourthValue)));
  }
}

} // namespace internal
} // namespace telva
