/*
 * Static helpers: one-time setup of the global logger, path splitting, length unit factors and
 * escaping of control characters. The path helpers split on '/' only; a backslash stays an
 * ordinary character.
 */
#include <telva/Base_Helper.hxx>

#include <telva/Base_Logger.hxx>

#include <mutex>

namespace telva {
namespace internal {

void Base_Helper::InitStatic()
{
  // call_once makes concurrent first calls wait for the one setup, and later calls return at once.
  static std::once_flag anOnce;
  std::call_once(anOnce, [] {
    // Construct the global logger before any reader can log from a static destructor's time.
    Base_Logger::GlobalInstance();
  });
}

// No slash gives '.' and a slash only at the start gives '/': 'a.txt' gives '.', '/a.txt' gives
// '/', 'd/a.txt' gives 'd'.
Base_UTF16String Base_Helper::FileDir(const Base_UTF16String& thePath)
{
  const auto& aData = thePath.Data();
  const auto aSlash = aData.find_last_of(u'/');
  if (aSlash == Base_UTF16String::StringType::npos) {
    return Base_UTF16String(".");
  }
  if (aSlash == 0) {
    return Base_UTF16String("/");
  }
  return Base_UTF16String(aData.substr(0, aSlash));
}

Base_UTF16String Base_Helper::FileName(const Base_UTF16String& thePath)
{
  const auto& aData = thePath.Data();
  const auto aSlash = aData.find_last_of(u'/');
  // The text after the last slash, so 'd/' gives an empty name.
  return aSlash == Base_UTF16String::StringType::npos ? thePath : Base_UTF16String(aData.substr(aSlash + 1));
}

Base_UTF16String Base_Helper::BaseName(const Base_UTF16String& thePath)
{
  const Base_UTF16String aName = FileName(thePath);
  const auto& aData = aName.Data();
  const auto aDot = aData.find_last_of(u'.');
  // A leading dot starts a hidden name, not an extension.
  if (aDot == Base_UTF16String::StringType::npos || aDot == 0) {
    return aName;
  }
  // Only the last extension is cut: 'a.tar.gz' gives 'a.tar'.
  return Base_UTF16String(aData.substr(0, aDot));
}

// Millimetres per unit, as 1000 for Metre; an unknown unit counts as millimetres.
double Base_Helper::UnitCoef(int theLengthUnit)
{
  switch (theLengthUnit) {
    case Millimetre: return 1.0;
    case Centimetre: return 10.0;
    case Metre: return 1000.0;
    case Inch: return 25.4;
    case Foot: return 304.8;
    case Micrometre: return 0.001;
    case Yard: return 914.4;
    case Kilometre: return 1.0e6;
    case Mile: return 1609344.0;
    default: return 1.0;
  }
}

Base_UTF16String Base_Helper::Printable(const Base_UTF16String& theText)
{
  Base_UTF16String::StringType aPrintable;
  aPrintable.reserve(theText.Length());
  for (const char16_t aUnit : theText.Data()) {
    if (!IsControlCharacter(aUnit)) {
      aPrintable.push_back(aUnit);
      continue;
    }
    static const char16_t THE_DIGITS[] = u"0123456789abcdef";
    aPrintable += u"\\u";
    for (int aShift = 12; aShift >= 0; aShift -= 4) {
      aPrintable.push_back(THE_DIGITS[(aUnit >> aShift) & 0xF]);
    }
  }
  return Base_UTF16String(aPrintable);
}

} // namespace internal
} // namespace telva
