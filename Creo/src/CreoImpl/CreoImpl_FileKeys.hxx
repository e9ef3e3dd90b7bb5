#ifndef _CreoImpl_FileKeys_HeaderFile
#define _CreoImpl_FileKeys_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/Base_UTF16String.hxx>

#include <cstdint>

namespace telva {
namespace internal {

//! The key under which a file's model is kept: the file name less a suffix after its extension
//! ("bolt.prt.3" gives "bolt.prt", "bolt.prt" itself); empty when the name has no extension.
telva_string ModelKeyFromPath(const Base_UTF16String& thePath);

//! The file name of an assembly member: its lower-cased name with ".asm" (type 1), ".prt" (type 2) or
//! ".unknown". Empty for an empty name, and for a name that could lead out of the assembly's folder
//! (absolute, with a path separator or "..").
telva_string MemberFileName(const telva_string& theMemberName, std::int32_t theMemberType);

//! A member file found in the assembly's folder.
struct CreoImpl_MemberFile
{
  Base_UTF16String Path;     //!< the file under its real name; empty when none matches
  Base_UTF16String KeyPath;  //!< the same path with the name lower-cased, which gives the model's key
};

//! Looks in the folder of theAssemblyPath (or ".") for the entries whose lower-cased names begin with
//! theMemberFileName and takes the highest saved version, else the greatest in byte order. Listing errors propagate
//! (boost::filesystem::filesystem_error). A reader that looks up many members lists the folder once with
//! CreoImpl_FolderListing instead.
CreoImpl_MemberFile FindMemberFile(const Base_UTF16String& theAssemblyPath, const telva_string& theMemberFileName);

} // namespace internal
} // namespace telva

#endif
