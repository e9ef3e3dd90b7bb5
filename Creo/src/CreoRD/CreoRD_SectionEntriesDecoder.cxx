/*
 * Decodes one section payload into a tree of entries rooted at a single entity. The payload starts
 * with the root definition. After it, each item is one of four kinds: a new entry definition
 * (0xE0), a link that redirects where the current level goes next (0xF7), a close count (0xF0 to
 * 0xF4), or a data record that repeats the field of the level the current one links to. Each
 * definition becomes a numbered level holding a prototype, so later records are decoded as new
 * entries of the prototype's kind. Open entities form a stack. Close counts pop it before the next
 * entry is appended to the top, and non-empty entities and entity arrays are pushed onto it.
 */
#include <CreoRD_SectionEntriesDecoder.hxx>

#include <CreoBase_Texts.hxx>
#include <CreoRD_EntityArrayEntry.hxx>
#include <CreoRD_InvalidSource.hxx>
#include <CreoRD_ValueDecoder.hxx>

#include <telva/Base_Logger.hxx>

#include <boost/lexical_cast.hpp>

#include <sstream>
#include <vector>

namespace telva {
namespace internal {

namespace {

//! The type code of an entry definition.
enum TypeOfEntry
{
  // Type codes read by DecodeDataEntry. Int/Int2, String/String2 and UChar/UChar2 decode alike,
  // and any code not listed is rejected.
  TypeOfEntry_Entity = 0,
  TypeOfEntry_Int = 1,
  TypeOfEntry_Double = 2,
  TypeOfEntry_String = 3,
  TypeOfEntry_UChar = 4,
  TypeOfEntry_Short = 5,
  TypeOfEntry_Float = 6,
  TypeOfEntry_UChar2 = 7,
  TypeOfEntry_UShort = 8,
  TypeOfEntry_UInt = 9,
  TypeOfEntry_String2 = 10,
  TypeOfEntry_Int2 = 11
};

//! One entry definition of the payload: the prototype of its field, and where the chain goes next.
struct DecoderLevel
{
  CreoRD_FileEntry* Prototype;  //!< the entry decoded last for this level; lives in the tree
  // Set by a definition that follows this level or by a 0xF7 link; a data record read while this
  // is 0 fails.
  std::size_t Next;             //!< number of the level whose record follows; 0 for none
  std::size_t CloseCount;       //!< open entities that end after a record of this level
};

// Result of DecodeDataEntry: the decoded entry, plus the close count that may sit between the name
// and the value.
struct EntryDefinition
{
  std::unique_ptr<CreoRD_FileEntry> Entry;
  bool HasCloseCount;
  std::size_t CloseCount;
};

bool IsCloseCount(std::uint8_t theByte)
{
  return theByte >= 0xF0 && theByte <= 0xF4;
}

bool IsEntityArrayIntro(std::uint8_t theByte)
{
  // 0xF9 introduces an entity array with two counts in newer files.
  return theByte == 0xF8 || theByte == 0xF9;
}

//! Turns one payload into its tree; one object per payload.
class CreoRD_SectionEntriesDecoderImpl
{
public:
  CreoRD_SectionEntriesDecoderImpl(const std::uint8_t* theBegin, const std::uint8_t* theEnd)
    : myCursor(theBegin, theEnd)
  {
  }

  // The cursor of this variant charges entries and texts against a budget shared with other
  // sections.
  CreoRD_SectionEntriesDecoderImpl(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                   CreoRD_DecodeBudget& theBudget)
    : myCursor(theBegin, theEnd, theBudget)
  {
  }

  std::unique_ptr<CreoRD_SingleEntityEntry> operator()();

private:
  EntryDefinition DecodeDataEntry();
  std::unique_ptr<CreoRD_FileEntry> CloneAndDecode(const CreoRD_FileEntry& thePrototype);
  std::unique_ptr<CreoRD_FileEntry> MakeNamedElementEntry(const telva_string& theName);
  void DecodeItem();
  void ClosePending();
  void AppendAndOpen(std::unique_ptr<CreoRD_FileEntry> theEntry);
  // Levels are numbered from 1, so level n sits at index n-1; 0 means no level.
  DecoderLevel& Level(std::size_t theNumber) { return myLevels[theNumber - 1]; }

private:
  CreoRD_ByteCursor myCursor;
  std::vector<DecoderLevel> myLevels;
  // Stack of entities that new entries are appended to; the back is the innermost open entity.
  std::vector<CreoRD_EntityEntry*> myOpenEntities;
  // Number of the level whose entry was placed last; operator() sets it to 1 (the root) before the
  // item loop.
  std::size_t myCurrentLevel = 0;
  // Open entities to pop before the next entry is appended; set by a close count and cleared by
  // ClosePending.
  std::size_t myPendingCloses = 0;
};

EntryDefinition CreoRD_SectionEntriesDecoderImpl::DecodeDataEntry()
{
  // Layout: 0xE0 marker, type code, name, optional close count, then a value whose form the type
  // chooses.
  CreoRD_PrimitiveReader::SkipByte(myCursor);
  const std::uint32_t aType = CreoRD_PrimitiveReader::ReadUInt32(myCursor);
  const CreoRD_FileEntry::NameType aName =
    CreoRD_FileEntry::MakeName(CreoRD_PrimitiveReader::ReadEntryString(myCursor));
  EntryDefinition aDefinition{nullptr, false, 0};
  if (IsCloseCount(myCursor.Peek())) {
    aDefinition.CloseCount = CreoRD_PrimitiveReader::ReadCounterF(myCursor);
    aDefinition.HasCloseCount = true;
  }
  switch (aType) {
    case TypeOfEntry_Entity:
      // An entity definition is an array when its value starts with 0xF8 or 0xF9; otherwise it is
      // a single entity whose flag byte Decode reads.
      if (IsEntityArrayIntro(myCursor.Peek())) {
        aDefinition.Entry = MakeEntityArrayEntry();
      } else {
        aDefinition.Entry = MakeSingleEntityEntry();
      }
      aDefinition.Entry->Decode(myCursor);
      break;
    case TypeOfEntry_Int:
    case TypeOfEntry_Int2:
      aDefinition.Entry = DecodeValue<int>(myCursor);
      break;
    case TypeOfEntry_Double:
      aDefinition.Entry = DecodeValue<double>(myCursor);
      break;
    case TypeOfEntry_String:
    case TypeOfEntry_String2:
      aDefinition.Entry = DecodeValue<telva_string>(myCursor);
      break;
    case TypeOfEntry_UChar:
    case TypeOfEntry_UChar2:
      aDefinition.Entry = DecodeValue<unsigned char>(myCursor);
      break;
    case TypeOfEntry_Short:
      aDefinition.Entry = DecodeValue<short>(myCursor);
      break;
    case TypeOfEntry_Float:
      aDefinition.Entry = DecodeValue<float>(myCursor);
      break;
    case TypeOfEntry_UShort:
      aDefinition.Entry = DecodeValue<unsigned short>(myCursor);
      break;
    case TypeOfEntry_UInt:
      aDefinition.Entry = DecodeValue<unsigned int>(myCursor);
      break;
    default:
      ThrowInvalidSource(std::string(CreoBase_Texts::UnknownTypeCode) + boost::lexical_cast<std::string>(aType));
  }
  aDefinition.Entry->SetName(aName);
  return aDefinition;
}

// Makes a new entry of the prototype's kind and name and decodes the record's value into it; the
// prototype itself is not changed.
std::unique_ptr<CreoRD_FileEntry> CreoRD_SectionEntriesDecoderImpl::CloneAndDecode(
  const CreoRD_FileEntry& thePrototype)
{
  std::unique_ptr<CreoRD_FileEntry> anEntry = thePrototype.CreateEmptyLike();
  anEntry->SetName(thePrototype.Name());
  anEntry->Decode(myCursor);
  return anEntry;
}

// An entity-array element is a single entity named after the array and its index, and its flag
// byte comes next in the payload.
std::unique_ptr<CreoRD_FileEntry> CreoRD_SectionEntriesDecoderImpl::MakeNamedElementEntry(const telva_string& theName)
{
  std::unique_ptr<CreoRD_SingleEntityEntry> anEntry = MakeSingleEntityEntry();
  anEntry->SetName(CreoRD_FileEntry::MakeName(theName));
  anEntry->Decode(myCursor);
  return anEntry;
}

void CreoRD_SectionEntriesDecoderImpl::ClosePending()
{
  // Example: with the root and two nested entities open (size 3), a count of 2 leaves only the
  // root, and a count of 4 fails.
  if (myPendingCloses > myOpenEntities.size()) {
    myCursor.Fail(CreoBase_Texts::CloseBeyondOpen);
  }
  myOpenEntities.resize(myOpenEntities.size() - myPendingCloses);
  myPendingCloses = 0;
}

void CreoRD_SectionEntriesDecoderImpl::AppendAndOpen(std::unique_ptr<CreoRD_FileEntry> theEntry)
{
  if (myOpenEntities.empty()) {
    myCursor.Fail(CreoBase_Texts::NoOpenEntity);
  }
  CreoRD_EntityEntry* anOpened = nullptr;
  // Only entities take children. A single entity flagged empty is appended but not opened, while
  // an entity array is always opened so that its elements attach to it.
  if (auto* aSingle = dynamic_cast<CreoRD_SingleEntityEntry*>(theEntry.get())) {
    if (!aSingle->IsEmpty()) {
      anOpened = aSingle;
    }
  } else if (auto* anArray = dynamic_cast<CreoRD_EntityArrayEntry*>(theEntry.get())) {
    anOpened = anArray;
  }
  // The depth limit applies only to entries that would be pushed, so value entries at full depth
  // are still accepted.
  if (anOpened && myOpenEntities.size() >= THE_MAX_ENTITY_DEPTH) {
    myCursor.Fail(CreoBase_Texts::EntitiesTooDeep);
  }
  // An entry takes a byte or more of the payload but many times that of memory.
  myCursor.ChargeEntry();
  // From here the tree owns the entry; the pointers in myOpenEntities and in the level prototypes
  // point into it.
  myOpenEntities.back()->AddChild(std::move(theEntry));
  if (anOpened) {
    myOpenEntities.push_back(anOpened);
  }
}

void CreoRD_SectionEntriesDecoderImpl::DecodeItem()
{
  const std::uint8_t aByte = myCursor.Peek();
  // A new definition becomes the successor of the current level and then the current level itself.
  if (aByte == 0xE0) {
    EntryDefinition aDefinition = DecodeDataEntry();
    myLevels.push_back(DecoderLevel{aDefinition.Entry.get(), 0, 0});
    const std::size_t aNewLevel = myLevels.size();
    Level(myCurrentLevel).Next = aNewLevel;
    // A close count in a definition pops entities before the definition is appended, and it also
    // becomes the count applied after later records of the level that was current.
    if (aDefinition.HasCloseCount) {
      Level(myCurrentLevel).CloseCount = aDefinition.CloseCount;
      myPendingCloses = aDefinition.CloseCount;
    }
    ClosePending();
    AppendAndOpen(std::move(aDefinition.Entry));
    myCurrentLevel = aNewLevel;
    return;
  }
  // 0xF7 link: the record after the current level's belongs to the level numbered here, for
  // example level 2 again after level 5.
  if (aByte == 0xF7) {
    CreoRD_PrimitiveReader::SkipByte(myCursor);
    const std::size_t aTarget = CreoRD_PrimitiveReader::ReadSize(myCursor);
    if (aTarget == 0 || aTarget > myLevels.size()) {
      myCursor.Fail(CreoBase_Texts::LinkToNoLevel);
    }
    Level(myCurrentLevel).Next = aTarget;
    return;
  }
  // A standalone close count replaces the current level's count and is applied before the next
  // entry.
  if (IsCloseCount(aByte)) {
    const std::size_t aCount = CreoRD_PrimitiveReader::ReadCounterF(myCursor);
    Level(myCurrentLevel).CloseCount = aCount;
    myPendingCloses = aCount;
    return;
  }

  // A data record of the level that the current one links to.
  ClosePending();
  const std::size_t aNext = Level(myCurrentLevel).Next;
  if (aNext == 0) {
    myCursor.Fail(CreoBase_Texts::DataWithoutLevel);
  }
  myCurrentLevel = aNext;
  DecoderLevel& aLevel = Level(myCurrentLevel);
  std::unique_ptr<CreoRD_FileEntry> anEntry;
  // In an entity array, a record that does not start with 0xF8 or 0xF9 is an element, not a new
  // array.
  if (dynamic_cast<const CreoRD_EntityArrayEntry*>(aLevel.Prototype) && !IsEntityArrayIntro(aByte)) {
    if (myOpenEntities.empty()) {
      myCursor.Fail(CreoBase_Texts::NoOpenEntity);
    }
    const CreoRD_EntityEntry& aTop = *myOpenEntities.back();
    // An optional 0xFB byte before an element carries nothing and is skipped.
    if (aByte == 0xFB) {
      CreoRD_PrimitiveReader::SkipByte(myCursor);
    }
    // Every element repeats the array's name, which may be as long as the payload.
    myCursor.ChargeText(aTop.NameText().size() + 24);
    // Example: the third element of an array named faces gets the name faces[2], because the array
    // already has two children.
    const telva_string anElementName = aTop.NameText() + "["
                                       + boost::lexical_cast<std::string>(aTop.Children().size()).c_str() + "]";
    anEntry = MakeNamedElementEntry(anElementName);
  } else {
    // The new record becomes the level's prototype, so the next record of this level is made from
    // it.
    anEntry = CloneAndDecode(*aLevel.Prototype);
    aLevel.Prototype = anEntry.get();
  }
  AppendAndOpen(std::move(anEntry));
  // The level's close count takes effect before the next item; a close-count byte read before then
  // overrides it.
  myPendingCloses = aLevel.CloseCount;
}

std::unique_ptr<CreoRD_SingleEntityEntry> CreoRD_SectionEntriesDecoderImpl::operator()()
{
  // The root definition is read outside the try block, so a format error there reaches the caller.
  EntryDefinition aRootDefinition = DecodeDataEntry();
  if (!dynamic_cast<CreoRD_SingleEntityEntry*>(aRootDefinition.Entry.get())) {
    ThrowInvalidSource(std::string(CreoBase_Texts::RootNotEntity));
  }
  std::unique_ptr<CreoRD_SingleEntityEntry> aRoot(
    static_cast<CreoRD_SingleEntityEntry*>(aRootDefinition.Entry.release()));
  myLevels.push_back(DecoderLevel{aRoot.get(), 0, 0});
  myCurrentLevel = 1;
  myOpenEntities.push_back(aRoot.get());

  try {
    while (!myCursor.AtEnd()) {
      const std::size_t aLeft = myCursor.Remaining();
      DecodeItem();
      // Each item must consume at least one byte; otherwise the loop would never end.
      if (myCursor.Remaining() >= aLeft) {
        ThrowInvalidSource(std::string(CreoBase_Texts::InvalidSource));
      }
    }
  } catch (const CreoBase_Exception& anError) {
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept(4)) {
      telva_string aText = CreoBase_Texts::SectionStopped;
      aText += aRoot->NameText();
      aText += CreoBase_Texts::DueTo;
      aText += anError.What().ToUTF8();
      aLogger.ForcedLog(4, Base_UTF16String(aText), CreoBase_Texts::DecoderLogFile, CreoBase_Texts::DecoderLogLine,
                        CreoBase_Texts::DecoderLogFunction);
    }
  }
  return aRoot;
}

} // namespace

std::unique_ptr<CreoRD_SingleEntityEntry> DecodeSectionEntries(const std::uint8_t* theBegin,
                                                               const std::uint8_t* theEnd)
{
  CreoRD_SectionEntriesDecoderImpl aDecoder(theBegin, theEnd);
  return aDecoder();
}

std::unique_ptr<CreoRD_SingleEntityEntry> DecodeSectionEntries(const std::uint8_t* theBegin,
                                                               const std::uint8_t* theEnd,
                                                               CreoRD_DecodeBudget& theBudget)
{
  CreoRD_SectionEntriesDecoderImpl aDecoder(theBegin, theEnd, theBudget);
  return aDecoder();
}

} // namespace internal
} // namespace telva
