#ifndef _CreoRD_SectionEntriesDecoder_HeaderFile
#define _CreoRD_SectionEntriesDecoder_HeaderFile

#include <CreoRD_DecodeBudget.hxx>
#include <CreoRD_SingleEntityEntry.hxx>

#include <cstddef>
#include <cstdint>
#include <memory>

namespace telva {
namespace internal {

//! Entities open inside one another at most this deep; the entry trees are walked recursively, and the
//! model build fills nested entities as deep. Real files nest some twenty levels.
constexpr std::size_t THE_MAX_ENTITY_DEPTH = 256;

//! Decodes one section payload [theBegin, theEnd) into its entry tree.
//! A format error in the root definition raises CreoRD_InvalidSource; one in a later item is logged at
//! level 4 and ends the decoding, and the root keeps the entries decoded so far.
std::unique_ptr<CreoRD_SingleEntityEntry> DecodeSectionEntries(const std::uint8_t* theBegin,
                                                               const std::uint8_t* theEnd);

//! The same, taking the entries, elements and texts from theBudget, shared by the sections of one file.
std::unique_ptr<CreoRD_SingleEntityEntry> DecodeSectionEntries(const std::uint8_t* theBegin,
                                                               const std::uint8_t* theEnd,
                                                               CreoRD_DecodeBudget& theBudget);

} // namespace internal
} // namespace telva

#endif
