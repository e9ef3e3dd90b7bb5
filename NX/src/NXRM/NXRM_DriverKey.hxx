#ifndef _NXRM_DriverKey_HeaderFile
#define _NXRM_DriverKey_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstdint>

namespace telva {
namespace internal {

struct ClassDescriptor;

//! The name without the class prefix when it starts with it; otherwise the name unchanged.
telva_string StripClassPrefix(const telva_string& theName);

//! Registry key of a class-table entry: the name (without prefix when theStrip holds), one blank, the
//! version as a signed decimal number.
telva_string MakeDriverKey(const ClassDescriptor& theDescriptor, bool theStrip);

//! Registry key under which a driver of the NX class theName at theVersion is registered: the name, one
//! blank, the version; for a version of 0 or below the name alone.
telva_string MakeRegistryKey(const char* theName, int theVersion);

} // namespace internal
} // namespace telva

#endif
