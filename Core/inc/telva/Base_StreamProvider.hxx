#ifndef _Base_StreamProvider_HeaderFile
#define _Base_StreamProvider_HeaderFile

namespace telva {
namespace internal {

//! Hands out one stream that can be closed and opened again.
template <typename StreamType>
class Base_StreamProvider
{
public:
  virtual ~Base_StreamProvider() = default;
  virtual bool IsOpen() const = 0;
  virtual StreamType& Stream() = 0;
  virtual void Open() = 0;
  virtual void Close() = 0;
};

} // namespace internal
} // namespace telva

#endif
