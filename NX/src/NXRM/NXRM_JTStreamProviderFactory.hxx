#ifndef _NXRM_JTStreamProviderFactory_HeaderFile
#define _NXRM_JTStreamProviderFactory_HeaderFile

#include <telva/Base_StreamProviderFactory.hxx>

#include <istream>
#include <vector>

namespace telva {
namespace internal {

//! Owns one facet body's embedded JT bytes and hands out streams that read them in place.
class NXRM_JTStreamProviderFactory : public Base_StreamProviderFactory<std::istream>
{
public:
  explicit NXRM_JTStreamProviderFactory(std::vector<char>&& theBytes) : myJTBytes(std::move(theBytes)) {}
  ~NXRM_JTStreamProviderFactory() override;

  using Base_StreamProviderFactory<std::istream>::CreateStream;
  //! A new open stream over all the bytes. The factory must outlive it.
  ProviderPtr CreateStream() override;

  const std::vector<char>& Bytes() const { return myJTBytes; }

private:
  std::vector<char> myJTBytes;
};

} // namespace internal
} // namespace telva

#endif
