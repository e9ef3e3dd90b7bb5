/*
 * Base exception holding its message as UTF-16 and as UTF-8 in one shared immutable block, so
 * copies share it and what() returns a pointer without converting.
 */
#include <telva/Base_Exception.hxx>

namespace telva {

struct Base_Exception::Message
{
  Base_UTF16String Text;
  telva_string Utf8;
};

Base_Exception::Base_Exception(const Base_UTF16String& theMessage)
  : myMessage(std::make_shared<const Message>(Message{theMessage, theMessage.ToUTF8()}))
{
}

Base_Exception::~Base_Exception() = default;

const Base_UTF16String& Base_Exception::What() const noexcept
{
  return myMessage->Text;
}

const char* Base_Exception::what() const noexcept
{
  return myMessage->Utf8.c_str();
}

} // namespace telva
