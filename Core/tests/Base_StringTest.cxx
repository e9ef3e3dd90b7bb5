/*
 * Tests Base_UTF16String conversions between UTF-8, UTF-16, wide strings and Open CASCADE's
 * TCollection_ExtendedString. It also covers how bytes that are not valid UTF-8 are kept, and
 * concatenation, exact comparison and hashing with Base_UTF16StringHash in an unordered_set.
 */
#include <telva/Base_UTF16String.hxx>
#include <telva/Base_UTF16StringHash.hxx>

#include <TCollection_ExtendedString.hxx>
#include <gtest/gtest.h>

#include <unordered_set>

using telva::Base_UTF16String;

TEST(Base_UTF16String, RoundTripsUtf8WideAndUtf16)
{
  // One text in its three encodings; every case must convert into and out of each of them.
  struct Case
  {
    const char* Utf8;
    std::u16string Utf16;
    std::wstring Wide;
  };
  const Case aCases[] = {
    {"", u"", L""},
    {"model1.prt", u"model1.prt", L"model1.prt"},
    {"\xC3\xA9t\xC3\xA9", u"\u00E9t\u00E9", L"\u00E9t\u00E9"},                       // two-byte sequences
    {"\xE6\x97\xA5\xE6\x9C\xAC", u"\u65E5\u672C", L"\u65E5\u672C"},                   // three-byte sequences
    {"a\xF0\x9F\x98\x80z", u"a\U0001F600z", L"a\U0001F600z"},                         // surrogate pair
  };
  for (const Case& aCase : aCases) {
    const Base_UTF16String aFromUtf8(aCase.Utf8);
    // Length() counts UTF-16 units, so the emoji case gives 4 units for 3 characters: a, the
    // surrogate pair, z.
    EXPECT_EQ(std::u16string(aFromUtf8.c_str(), aFromUtf8.Length()), aCase.Utf16) << aCase.Utf8;
    EXPECT_EQ(std::string(aFromUtf8.ToUTF8().c_str()), std::string(aCase.Utf8));
    // The expected wide literal is encoded by the compiler for the platform's wchar_t width, so
    // this holds whether wide strings are UTF-16 or UTF-32.
    EXPECT_EQ(aFromUtf8.ToWString(), aCase.Wide);
    EXPECT_EQ(Base_UTF16String(aCase.Wide), aFromUtf8);
    EXPECT_EQ(Base_UTF16String(aCase.Utf16.c_str(), aCase.Utf16.size()), aFromUtf8);
    const TCollection_ExtendedString anOcct = aFromUtf8.ToExtendedString();
    // The Open CASCADE string length is also counted in UTF-16 units, so the surrogate pair counts
    // as two there.
    EXPECT_EQ(anOcct.Length(), static_cast<int>(aCase.Utf16.size()));
    EXPECT_EQ(Base_UTF16String(anOcct), aFromUtf8);
  }
}

TEST(Base_UTF16String, InvalidUtf8KeepsBytesAsLatin1)
{
  // 0xE9 alone is Latin-1 'é', not UTF-8; an overlong '/' (C0 AF) must not decode to a separator.
  const Base_UTF16String aText("caf\xE9 \xC0\xAF");
  // Each undecodable byte becomes the code point of the same value, so C0 and AF give two
  // characters, U+00C0 and U+00AF.
  EXPECT_EQ(std::u16string(aText.c_str()), std::u16string(u"caf\u00E9 \u00C0\u00AF"));
}

TEST(Base_UTF16String, ConcatenationEqualityAndHash)
{
  const Base_UTF16String aDir("parts");
  const Base_UTF16String aPath = aDir + Base_UTF16String("/") + Base_UTF16String("a.prt");
  EXPECT_EQ(aPath, Base_UTF16String("parts/a.prt"));
  EXPECT_NE(aPath, Base_UTF16String("parts/A.prt")); // exact: no case folding
  // A trailing space also makes the strings unequal, so no trimming takes place.
  EXPECT_NE(aPath, Base_UTF16String("parts/a.prt "));
  std::unordered_set<Base_UTF16String, telva::Base_UTF16StringHash> aSet{aPath};
  // The wide-string key with the same content hashes and compares equal, so hash and equality
  // agree across constructors.
  EXPECT_EQ(aSet.count(Base_UTF16String(L"parts/a.prt")), 1u);
  EXPECT_EQ(aSet.count(Base_UTF16String("parts/b.prt")), 0u);
}
