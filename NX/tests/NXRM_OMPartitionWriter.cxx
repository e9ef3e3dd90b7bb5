/*
 * Builds the byte image of an OM partition from the classes, attributes, objects, persistent ids,
 * strings and externals held by the writer. AddClass appends a class and returns its index, which
 * other entries such as attribute class indices and superclass fields can refer to. Write emits a
 * header of counts with zeroed offset slots, then class tables in one of two layouts chosen by
 * format, the object table, object bodies, per-class string sections, the string table and the
 * externals. As each section is placed, it patches the earlier slots with absolute offsets. It can
 * also report where each field landed through Positions.
 */
#include "NXRM_OMPartitionWriter.hxx"

#include <NXBase_HiddenTexts.hxx>

#include <map>

namespace telva {
namespace internal {

// Returns the new class's position in classes. Names are not checked for duplicates, so adding the
// same name twice gives two indices.
std::int16_t NXRM_OMPartitionWriter::AddClass(const std::string& theName, std::int32_t theVersion,
                                              std::int16_t theSuperclass, std::uint32_t theObjectCounter,
                                              const std::string& theModule)
{
  Class aClass;
  aClass.name = theName;
  aClass.module = theModule;
  aClass.version = theVersion;
  aClass.superclass = theSuperclass;
  aClass.objectCounter = theObjectCounter;
  classes.push_back(aClass);
  return static_cast<std::int16_t>(classes.size() - 1);
}

// Every recorded position is a byte offset into the returned buffer. thePositions may be null.
std::vector<std::uint8_t> NXRM_OMPartitionWriter::Write(Positions* thePositions) const
{
  Positions aPositions;
  const bool isPacked = (flags & 0x4) != 0;
  NXRM_OMRecordWriter aPlain(false, bigEndian);
  aPlain.Raw(NXBase_HiddenTexts::PartitionTag);
  // The second marker byte is 0 for big-endian output and 1 for little-endian.
  aPlain.Bytes({0, static_cast<std::uint8_t>(bigEndian ? 0 : 1), 0, 0, 0});
  aPlain.Int32(format).UInt32(flags);
  if (flags & 0x8000) {
    aPlain.Int32(0);
  }
  // Positions are taken before each count is written, so callers can find and overwrite the count
  // later.
  aPlain.Int32(0).UInt32(3).Raw("abc").UInt32(0);
  aPositions.objectCount = aPlain.Size();
  aPlain.Int32(static_cast<std::int32_t>(objects.size())).Int32(0).Int32(0);
  aPositions.classCount = aPlain.Size();
  aPlain.Int32(static_cast<std::int32_t>(classes.size()));
  aPositions.externalCount = aPlain.Size();
  aPlain.Int32(static_cast<std::int32_t>(externals.size()));
  if (format > 9) {
    aPlain.Int32(0);
  }
  aPositions.stringCount = aPlain.Size();
  aPlain.Int32(static_cast<std::int32_t>(strings.size()));
  // Both slots stay zero until the string table and externals are placed. The string slot stays
  // zero when strings is empty.
  const std::size_t aStringOffsetAt = aPlain.Size();
  aPlain.Int32(0);
  const std::size_t anExternalOffsetAt = aPlain.Size();
  aPlain.Int32(0);
  aPositions.stringTableOffset = aStringOffsetAt;
  aPositions.externalTableOffset = anExternalOffsetAt;
  aPositions.classTable = aPlain.Size();

  // Class tables; the data offsets of the later layout are patched once the sections are placed.
  std::vector<std::size_t> aDataOffsetsAt;
  // With format above 9, classes refer to a deduplicated module table. Otherwise each class
  // carries its own module and version inline.
  if (format > 9) {
    NXRM_OMRecordWriter aTable(isPacked, bigEndian);
    std::vector<std::string> aModules;
    std::map<std::string, std::size_t> aModuleIndex;
    for (const Class& aClass : classes) {
      // emplace succeeds only the first time a module is seen, so indices follow first appearance.
      // For modules A, B, A the table is [A, B] and the classes get 0, 1, 0.
      if (aModuleIndex.emplace(aClass.module, aModules.size()).second) {
        aModules.push_back(aClass.module);
      }
    }
    aTable.Int32(static_cast<std::int32_t>(aModules.size()));
    for (const std::string& aModule : aModules) {
      // The version written for a module comes from the first class that uses it.
      std::int32_t aVersion = 0;
      for (const Class& aClass : classes) {
        if (aClass.module == aModule) {
          aVersion = aClass.version;
          break;
        }
      }
      aTable.ShortText(aModule).Int32(aVersion);
    }
    for (const Class& aClass : classes) {
      aTable.Int16(static_cast<std::int16_t>(aModuleIndex[aClass.module])).ShortText(aClass.name).Int32(0);
      aTable.Int16(aClass.superclass).Bytes(std::vector<std::uint8_t>(8, 0));
    }
    if (flags & 0x100) {
      aTable.Int32(static_cast<std::int32_t>(attributes.size()));
      for (const Attribute& anAttribute : attributes) {
        aTable.Int16(anAttribute.classIndex).ShortText(anAttribute.name).Int32(0);
      }
    }
    for (const Class& aClass : classes) {
      aTable.Int32(static_cast<std::int32_t>(aClass.objectCounter));
    }
    aPlain.Bytes(aTable.Data());
    // One little-endian slot is reserved per class, in class order. Classes without strings keep
    // 0.
    for (std::size_t i = 0; i < classes.size(); ++i) {
      aDataOffsetsAt.push_back(aPlain.Size());
      aPlain.Little32(0);
    }
  } else {
    // This layout reserves no data slots, so aDataOffsetsAt stays empty and no per-class string
    // sections are written.
    for (const Class& aClass : classes) {
      aPlain.Int16(aClass.superclass);
    }
    for (const Class& aClass : classes) {
      aPlain.Byte(0).ShortText(aClass.module).Int32(aClass.version).ShortText(aClass.name).Int32(0);
    }
    if (!attributes.empty()) {
      // Here the attribute table appears whenever attributes exist. The other layout writes it
      // only when flag bit 0x100 is set.
      aPlain.Raw(NXBase_HiddenTexts::AttributeTableTag).Int32(static_cast<std::int32_t>(attributes.size()));
      for (const Attribute& anAttribute : attributes) {
        aPlain.Byte(0).ShortText(anAttribute.module).UInt32(anAttribute.version).ShortText(anAttribute.valueClass);
        aPlain.ShortText(anAttribute.name).Int32(0);
      }
    }
    for (const Class& aClass : classes) {
      aPlain.Int32(static_cast<std::int32_t>(aClass.objectCounter));
    }
  }

  // Object table: offsets, then the persistent ids.
  std::vector<std::size_t> anObjectOffsetsAt;
  aPositions.objectTable = aPlain.Size();
  // The object slots precede the id list. Each is later patched with the absolute start of that
  // object's bytes.
  for (std::size_t i = 0; i < objects.size(); ++i) {
    anObjectOffsetsAt.push_back(aPlain.Size());
    aPlain.Int32(0);
  }
  aPositions.idCount = aPlain.Size();
  aPlain.Int32(static_cast<std::int32_t>(persistentIds.size()));
  for (std::int32_t anId : persistentIds) {
    aPlain.Int32(anId);
  }
  for (std::size_t i = 0; i < objects.size(); ++i) {
    aPlain.Patch32(anObjectOffsetsAt[i], static_cast<std::uint32_t>(aPlain.Size()), bigEndian);
    aPlain.Bytes(objects[i]);
  }
  // aDataOffsetsAt holds one entry per class, so index i matches classes[i].
  for (std::size_t i = 0; i < aDataOffsetsAt.size(); ++i) {
    const Class& aClass = classes[i];
    if (aClass.firstStrings.empty() && aClass.secondStrings.empty()) {
      continue;
    }
    // The slot was written little-endian, so it is patched the same way.
    aPlain.Patch32(aDataOffsetsAt[i], static_cast<std::uint32_t>(aPlain.Size()), false);
    aPositions.dataSections.push_back(aPlain.Size());
    NXRM_OMRecordWriter aSection(isPacked, bigEndian);
    aSection.Int32(static_cast<std::int32_t>(aClass.firstStrings.size()));
    aSection.Int32(static_cast<std::int32_t>(aClass.secondStrings.size()));
    for (const auto* aList : {&aClass.firstStrings, &aClass.secondStrings}) {
      for (const std::string& aString : *aList) {
        // Each string is stored as length plus one, its bytes and a zero. For example, "ab"
        // becomes 3, 'a', 'b', 0.
        aSection.Int32(static_cast<std::int32_t>(aString.size() + 1)).Raw(aString).Byte(0);
      }
    }
    aPlain.Bytes(aSection.Data());
  }
  // This is recorded even when strings is empty, in which case it equals the start of the
  // externals.
  aPositions.stringTable = aPlain.Size();
  if (!strings.empty()) {
    aPlain.Patch32(aStringOffsetAt, static_cast<std::uint32_t>(aPlain.Size()), bigEndian);
    for (const StringEntry& anEntry : strings) {
      // These lengths are always little-endian, whatever bigEndian says. Each pair adds 8 filler
      // bytes of value 7.
      aPlain.Little32(static_cast<std::uint32_t>(anEntry.text.size())).Raw(anEntry.text);
      aPlain.Little32(static_cast<std::uint32_t>(anEntry.second.size())).Raw(anEntry.second);
      aPlain.Little32(static_cast<std::uint32_t>(anEntry.pairs)).Bytes(std::vector<std::uint8_t>(8 * anEntry.pairs, 7));
    }
  }
  // This slot is patched even with no externals, so it then points at the trailing bytes or the
  // end of the buffer.
  aPlain.Patch32(anExternalOffsetAt, static_cast<std::uint32_t>(aPlain.Size()), bigEndian);
  NXRM_OMRecordWriter anExternals(isPacked, bigEndian);
  for (const External& anExternal : externals) {
    anExternals.Byte(1).Int32(anExternal.recordIndex).Int32(anExternal.targetId).Int32(anExternal.thirdValue);
    // The fourth value exists only for formats above 7.
    if (format > 7) {
      anExternals.Int32(anExternal.fourthValue);
    }
    if (flags & 0x200) {
      anExternals.Byte(9);
    }
  }
  aPlain.Bytes(anExternals.Data());
  // trailingBytes bytes of 0xEE follow the externals and are not counted by any header field.
  aPlain.Bytes(std::vector<std::uint8_t>(trailingBytes, 0xEE));
  aPositions.dataOffsets = aDataOffsetsAt;
  if (thePositions) {
    *thePositions = aPositions;
  }
  return aPlain.Data();
}

} // namespace internal
} // namespace telva
