#ifndef _Base_StreamProviderFactory_HeaderFile
#define _Base_StreamProviderFactory_HeaderFile

#include <telva/Base_StreamProvider.hxx>
#include <telva/Base_UTF16String.hxx>

#include <memory>

namespace telva {
namespace internal {

//! Makes stream providers, so that a reader can open the same data more than once.
template <typename StreamType>
class Base_StreamProviderFactory
{
public:
  typedef std::shared_ptr<Base_StreamProvider<StreamType>> ProviderPtr;

  virtual ~Base_StreamProviderFactory() = default;
  //! A provider for the named data; factories over one block may ignore the name.
  virtual ProviderPtr CreateStream(const Base_UTF16String& theName) { return CreateStream(); }
  virtual ProviderPtr CreateStream() = 0;
};

} // namespace internal
} // namespace telva

#endif
