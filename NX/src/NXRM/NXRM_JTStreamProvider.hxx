#ifndef _NXRM_JTStreamProvider_HeaderFile
#define _NXRM_JTStreamProvider_HeaderFile

#include <telva/Base_StreamProvider.hxx>

#include <boost/iostreams/device/array.hpp>
#include <boost/iostreams/stream.hpp>

#include <istream>
#include <vector>

namespace telva {
namespace internal {

//! A seekable input stream over a block of memory that another object owns; closing and opening again
//! restarts at the first byte.
class NXRM_JTStreamProvider : public Base_StreamProvider<std::istream>
{
public:
  NXRM_JTStreamProvider(const std::vector<char>* theBytes);
  ~NXRM_JTStreamProvider() override;

  bool IsOpen() const override;
  std::istream& Stream() override;
  void Open() override;
  void Close() override;

private:
  const std::vector<char>* myBytes;
  const char* myBegin;
  const char* myEnd;
  boost::iostreams::stream<boost::iostreams::basic_array_source<char>> myStream;
};

} // namespace internal
} // namespace telva

#endif
