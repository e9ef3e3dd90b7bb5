#ifndef _Base_UTF16String_HeaderFile
#define _Base_UTF16String_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstddef>
#include <string>

class TCollection_ExtendedString;

namespace telva {

//! The toolkit's string for file names, paths and entity names: UTF-16 code units.
class TELVA_EXPORT Base_UTF16String
{
public:
  typedef std::basic_string<char16_t, std::char_traits<char16_t>, Base_Allocator<char16_t>> StringType;

  Base_UTF16String() = default;
  //! From UTF-8 text; bytes that are not valid UTF-8 are taken as Latin-1, so 8-bit text survives.
  Base_UTF16String(const char* theUtf8);
  Base_UTF16String(const char* theUtf8, std::size_t theLength);
  Base_UTF16String(const telva_string& theUtf8);
  Base_UTF16String(const std::string& theUtf8);
  //! From wide text (UTF-32 on this platform).
  Base_UTF16String(const std::wstring& theText);
  Base_UTF16String(const wchar_t* theText) : Base_UTF16String(std::wstring(theText ? theText : L"")) {}
  //! From UTF-16 code units.
  Base_UTF16String(const char16_t* theText);
  Base_UTF16String(const char16_t* theText, std::size_t theLength);
  explicit Base_UTF16String(const StringType& theText) : myData(theText) {}
  explicit Base_UTF16String(const TCollection_ExtendedString& theText);

  //! UTF-8 form; unpaired surrogates become U+FFFD.
  telva_string ToUTF8() const;
  std::string ToStdString() const;
  std::wstring ToWString() const;
  TCollection_ExtendedString ToExtendedString() const;
  operator TCollection_ExtendedString() const;

  const StringType& Data() const { return myData; }
  const char16_t* c_str() const { return myData.c_str(); }
  std::size_t Length() const { return myData.size(); }
  bool IsEmpty() const { return myData.empty(); }

  Base_UTF16String& operator+=(const Base_UTF16String& theOther)
  {
    myData += theOther.myData;
    return *this;
  }

  friend Base_UTF16String operator+(const Base_UTF16String& theLeft, const Base_UTF16String& theRight)
  {
    Base_UTF16String aResult(theLeft);
    aResult += theRight;
    return aResult;
  }

  //! Exact comparison, code unit by code unit.
  friend bool operator==(const Base_UTF16String& theLeft, const Base_UTF16String& theRight)
  {
    return theLeft.myData == theRight.myData;
  }
  friend bool operator!=(const Base_UTF16String& theLeft, const Base_UTF16String& theRight)
  {
    return !(theLeft == theRight);
  }
  friend bool operator<(const Base_UTF16String& theLeft, const Base_UTF16String& theRight)
  {
    return theLeft.myData < theRight.myData;
  }

private:
  StringType myData;
};

} // namespace telva

#endif
