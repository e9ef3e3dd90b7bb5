/*
 * Converts between UTF-16 units held in myData and UTF-8, wide and TCollection_ExtendedString
 * forms. UTF-8 input is decoded one sequence at a time by DecodeUtf8 and stored through
 * AppendCodePoint, which splits supplementary code points into surrogate pairs. Bytes that do not
 * decode are kept as single units. Output walks myData with ForEachCodePoint, which joins
 * surrogate pairs and maps lone surrogates to U+FFFD. Each resulting code point goes to AppendUtf8
 * or is pushed as a wchar_t.
 */
#include <telva/Base_UTF16String.hxx>

#include <TCollection_ExtendedString.hxx>

namespace telva {

namespace {

// e.g. U+1F600 minus 0x10000 is 0xF600. Shifting right by 10 gives 0x3D, so the high unit is
// 0xD83D; the low 10 bits are 0x200, so the low unit is 0xDE00.
void AppendCodePoint(Base_UTF16String::StringType& theOut, char32_t theCode)
{
  if (theCode >= 0x10000 && theCode <= 0x10FFFF) {
    theCode -= 0x10000;
    theOut.push_back(static_cast<char16_t>(0xD800 + (theCode >> 10)));
    theOut.push_back(static_cast<char16_t>(0xDC00 + (theCode & 0x3FF)));
  } else if (theCode > 0x10FFFF || (theCode >= 0xD800 && theCode <= 0xDFFF)) {
    theOut.push_back(u'\xFFFD');
  } else {
    theOut.push_back(static_cast<char16_t>(theCode));
  }
}

//! Decodes one UTF-8 sequence at theText[thePos]; returns its length, or 0 when it is not valid UTF-8.
std::size_t DecodeUtf8(const unsigned char* theText, std::size_t theLength, std::size_t thePos, char32_t& theCode)
{
  const unsigned char aLead = theText[thePos];
  std::size_t aCount = 0;
  // aMin is the smallest code point that needs aCount bytes. A smaller result is an overlong form
  // and is rejected; e.g. C0 80 decodes to 0, which is below 0x80.
  char32_t aMin = 0;
  if (aLead < 0x80) {
    theCode = aLead;
    return 1;
  } else if ((aLead & 0xE0) == 0xC0) {
    aCount = 2;
    theCode = aLead & 0x1F;
    aMin = 0x80;
  } else if ((aLead & 0xF0) == 0xE0) {
    aCount = 3;
    theCode = aLead & 0x0F;
    aMin = 0x800;
  } else if ((aLead & 0xF8) == 0xF0) {
    aCount = 4;
    theCode = aLead & 0x07;
    aMin = 0x10000;
  } else {
    return 0;
  }
  // Rejects a sequence that would run past theLength.
  if (theLength - thePos < aCount) {
    return 0;
  }
  // Each continuation byte must match 10xxxxxx and adds six bits.
  for (std::size_t i = 1; i < aCount; ++i) {
    const unsigned char aNext = theText[thePos + i];
    if ((aNext & 0xC0) != 0x80) {
      return 0;
    }
    theCode = (theCode << 6) | (aNext & 0x3F);
  }
  if (theCode < aMin || theCode > 0x10FFFF || (theCode >= 0xD800 && theCode <= 0xDFFF)) {
    return 0;
  }
  return aCount;
}

// Emits 1 to 4 bytes according to the code point's range; e.g. U+00E9 gives C3 A9.
template <typename String>
void AppendUtf8(String& theOut, char32_t theCode)
{
  if (theCode < 0x80) {
    theOut.push_back(static_cast<char>(theCode));
  } else if (theCode < 0x800) {
    theOut.push_back(static_cast<char>(0xC0 | (theCode >> 6)));
    theOut.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
  } else if (theCode < 0x10000) {
    theOut.push_back(static_cast<char>(0xE0 | (theCode >> 12)));
    theOut.push_back(static_cast<char>(0x80 | ((theCode >> 6) & 0x3F)));
    theOut.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
  } else {
    theOut.push_back(static_cast<char>(0xF0 | (theCode >> 18)));
    theOut.push_back(static_cast<char>(0x80 | ((theCode >> 12) & 0x3F)));
    theOut.push_back(static_cast<char>(0x80 | ((theCode >> 6) & 0x3F)));
    theOut.push_back(static_cast<char>(0x80 | (theCode & 0x3F)));
  }
}

//! Walks the UTF-16 units as code points; unpaired surrogates give U+FFFD.
template <typename Func>
void ForEachCodePoint(const Base_UTF16String::StringType& theData, Func theFunc)
{
  const std::size_t aSize = theData.size();
  for (std::size_t i = 0; i < aSize; ++i) {
    const char16_t aUnit = theData[i];
    if (aUnit >= 0xD800 && aUnit <= 0xDBFF && i + 1 < aSize && theData[i + 1] >= 0xDC00 && theData[i + 1] <= 0xDFFF) {
      theFunc(0x10000 + ((char32_t(aUnit) - 0xD800) << 10) + (char32_t(theData[i + 1]) - 0xDC00));
      ++i;
    } else if (aUnit >= 0xD800 && aUnit <= 0xDFFF) {
      theFunc(0xFFFD);
    } else {
      theFunc(aUnit);
    }
  }
}

} // namespace

Base_UTF16String::Base_UTF16String(const char* theUtf8)
  : Base_UTF16String(theUtf8, theUtf8 ? std::char_traits<char>::length(theUtf8) : 0)
{
}

Base_UTF16String::Base_UTF16String(const char* theUtf8, std::size_t theLength)
{
  if (!theUtf8) {
    return;
  }
  const unsigned char* aText = reinterpret_cast<const unsigned char*>(theUtf8);
  // UTF-8 never needs more UTF-16 units than bytes, so one reserve is enough.
  myData.reserve(theLength);
  std::size_t aPos = 0;
  while (aPos < theLength) {
    char32_t aCode = 0;
    const std::size_t aUsed = DecodeUtf8(aText, theLength, aPos, aCode);
    if (aUsed == 0) {
      // An undecodable byte is stored as its own unit, in the range 0x80 to 0xFF. Decoding then
      // resumes at the next byte.
      myData.push_back(static_cast<char16_t>(aText[aPos]));
      ++aPos;
    } else {
      AppendCodePoint(myData, aCode);
      aPos += aUsed;
    }
  }
}

Base_UTF16String::Base_UTF16String(const telva_string& theUtf8) : Base_UTF16String(theUtf8.data(), theUtf8.size()) {}

Base_UTF16String::Base_UTF16String(const std::string& theUtf8) : Base_UTF16String(theUtf8.data(), theUtf8.size()) {}

// Each wchar_t is taken as a whole code point. A 16-bit surrogate half therefore becomes U+FFFD,
// while a 32-bit supplementary value is split into a pair.
Base_UTF16String::Base_UTF16String(const std::wstring& theText)
{
  myData.reserve(theText.size());
  for (wchar_t aChar : theText) {
    AppendCodePoint(myData, static_cast<char32_t>(aChar));
  }
}

// A null pointer gives an empty string.
Base_UTF16String::Base_UTF16String(const char16_t* theText)
  : myData(theText ? theText : u"")
{
}

Base_UTF16String::Base_UTF16String(const char16_t* theText, std::size_t theLength)
{
  if (theText) {
    myData.assign(theText, theLength);
  }
}

Base_UTF16String::Base_UTF16String(const TCollection_ExtendedString& theText)
  : Base_UTF16String(reinterpret_cast<const char16_t*>(theText.ToExtString()),
                     static_cast<std::size_t>(theText.Length()))
{
}

telva_string Base_UTF16String::ToUTF8() const
{
  telva_string aResult;
  // A starting guess; ASCII text needs exactly one byte per unit.
  aResult.reserve(myData.size());
  ForEachCodePoint(myData, [&aResult](char32_t theCode) { AppendUtf8(aResult, theCode); });
  return aResult;
}

std::string Base_UTF16String::ToStdString() const
{
  const telva_string aUtf8 = ToUTF8();
  return std::string(aUtf8.data(), aUtf8.size());
}

std::wstring Base_UTF16String::ToWString() const
{
  std::wstring aResult;
  aResult.reserve(myData.size());
  ForEachCodePoint(myData, [&aResult](char32_t theCode) { aResult.push_back(static_cast<wchar_t>(theCode)); });
  return aResult;
}

TCollection_ExtendedString Base_UTF16String::ToExtendedString() const
{
  // Standard_ExtCharacter is char16_t: the units pass over unchanged.
  TCollection_ExtendedString aResult(static_cast<Standard_Integer>(myData.size()), ' ');
  for (std::size_t i = 0; i < myData.size(); ++i) {
    // TCollection_ExtendedString indices start at 1.
    aResult.SetValue(static_cast<Standard_Integer>(i + 1), myData[i]);
  }
  return aResult;
}

Base_UTF16String::operator TCollection_ExtendedString() const
{
  return ToExtendedString();
}

} // namespace telva
