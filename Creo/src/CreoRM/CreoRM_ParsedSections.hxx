#ifndef _CreoRM_ParsedSections_HeaderFile
#define _CreoRM_ParsedSections_HeaderFile

#include <CreoRD_SingleEntityEntry.hxx>

#include <telva/Base_Allocator.hxx>

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

namespace telva {
namespace internal {

//! What one Creo file decodes to: its model kind and one entry tree per decoded section.
struct ParsedSections
{
  typedef std::pair<telva_string, std::unique_ptr<CreoRD_SingleEntityEntry>> SectionType;

  //! 0 part, 1 assembly, 2 neither.
  std::int32_t kind = 2;
  //! The decoded sections in the order of the asked names.
  std::vector<SectionType, Base_Allocator<SectionType>> sections;
};

} // namespace internal
} // namespace telva

#endif
