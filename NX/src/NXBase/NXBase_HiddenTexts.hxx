#ifndef _NXBase_HiddenTexts_HeaderFile
#define _NXBase_HiddenTexts_HeaderFile

#include <string_view>

namespace telva {
namespace internal {

//! The texts that NX part files carry and the library compares against: signatures, tags, stream names
//! and the model-index magic. They are kept together here so the readers and the test writers share them.
struct NXBase_HiddenTexts
{
  //! First eight bytes of a compound file.
  static constexpr std::string_view CompoundFileSignature{"\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8};
  //! First eight bytes of a stream-directory container.
  static constexpr std::string_view StreamDirectorySignature{"SPLMSSTR"};
  //! Tags in front of the first and the second directory of a stream-directory container.
  static constexpr std::string_view FirstDirectoryTag{"HEADER"};
  static constexpr std::string_view SecondDirectoryTag{"FOOTER"};
  //! Prefix of every stream-directory name; the stream's key is the name without it.
  static constexpr std::string_view StreamDirectoryRoot{"/Root/"};
  //! Tag at offset 2 of the version header.
  static constexpr std::string_view VersionHeaderTag{"UGII  "};
  //! The partition-directory stream; in a compound file it begins with the version header.
  static constexpr std::string_view PartitionDirectoryStream{"UG_PART/UG_PART"};
  //! The model index stream and the magic at its start.
  static constexpr std::string_view ModelIndexStream{"UG_PART/ExternalReferences"};
  static constexpr std::string_view ModelIndexMagic{"EXTREFSTREAM"};
  static constexpr std::string_view ModelIndexMagicMessage{"Unexpected external references data"};
  //! The trailing JT record stream, tried in this order (compound files, then stream-directory files).
  static constexpr std::string_view TrailingRecordStream{"UG_PART/JT"};
  static constexpr std::string_view TrailingRecordStreamAlternative{"FastLoad/JT"};
  //! Marker in front of every partition inside the partition-directory stream.
  static constexpr std::string_view PartitionMarker{"\xC0\xD1\xF1\xED", 4};
  //! Introduces the error text of a referenced part file that was passed over.
  static constexpr std::string_view SkippedReferenceMessage{"Referenced part file skipped: "};
  //! Names a part record that is not a plain file name of the assembly's folder.
  static constexpr std::string_view UnsafeReferenceMessage{
    "Referenced part file outside the part's folder not opened: "};
  //! Names a referenced part file that lies deeper than the nesting budget.
  static constexpr std::string_view DeepReferenceMessage{"Referenced part file nested too deeply, not read: "};
};

} // namespace internal
} // namespace telva

#endif
