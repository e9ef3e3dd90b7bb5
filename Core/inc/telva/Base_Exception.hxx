#ifndef _Base_Exception_HeaderFile
#define _Base_Exception_HeaderFile

#include <telva/Base_UTF16String.hxx>

#include <exception>
#include <memory>

namespace telva {

//! Base of the libraries' own errors. Copies share one message, so throwing and catching copy nothing big.
class TELVA_EXPORT Base_Exception : public std::exception
{
public:
  explicit Base_Exception(const Base_UTF16String& theMessage);
  ~Base_Exception() override;

  const Base_UTF16String& What() const noexcept;
  //! The message as UTF-8.
  const char* what() const noexcept override;

private:
  struct Message;
  std::shared_ptr<const Message> myMessage;
};

} // namespace telva

#endif
