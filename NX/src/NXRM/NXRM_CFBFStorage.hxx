#ifndef _NXRM_CFBFStorage_HeaderFile
#define _NXRM_CFBFStorage_HeaderFile

#include <NXRM_Storage.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

namespace telva {
namespace internal {

class NativeTools_CFBFReader;

//! The storage of a compound file; its reader owns the file's mapping.
class NXRM_CFBFStorage : public NXRM_Storage
{
public:
  //! Takes over the mapping and reads the compound file's header and directory; the reader's errors leave
  //! the constructor.
  explicit NXRM_CFBFStorage(boost::iostreams::mapped_file_source&& theFile);
  ~NXRM_CFBFStorage() override;

  bool HasStream(const telva_string& theName) const override;
  ByteVector ReadStream(const telva_string& theName) const override;
  NameVector StreamNames() const override;
  //! The version header at the start of the partition-directory stream; BaseError_UnexpectedFormat ("NX")
  //! when the file has no such stream.
  std::uint32_t ReadVersion() const override;

private:
  std::unique_ptr<NativeTools_CFBFReader> myReader;
};

} // namespace internal
} // namespace telva

#endif
