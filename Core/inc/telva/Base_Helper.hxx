#ifndef _Base_Helper_HeaderFile
#define _Base_Helper_HeaderFile

#include <telva/Base_UTF16String.hxx>

namespace telva {
namespace internal {

//! Path parts, unit coefficients and one-time static set-up.
class TELVA_EXPORT Base_Helper
{
public:
  //! Length units; the document is in millimetres.
  enum LengthUnit
  {
    Millimetre = 0,
    Centimetre = 1,
    Metre = 2,
    Inch = 3,
    Foot = 4,
    Micrometre = 5,
    Yard = 6,
    Kilometre = 7,
    Mile = 8
  };

  //! Sets up what the core needs once per process; safe to call any number of times, from any thread.
  static void InitStatic();

  //! Folder part of a path without the trailing '/'; "." when there is none, "/" for the root.
  static Base_UTF16String FileDir(const Base_UTF16String& thePath);
  //! Last part of a path.
  static Base_UTF16String FileName(const Base_UTF16String& thePath);
  //! File name less its last extension ("a/b.prt.7" gives "b.prt").
  static Base_UTF16String BaseName(const Base_UTF16String& thePath);

  //! True for the C0 and C1 control characters and DEL.
  static bool IsControlCharacter(char16_t theUnit) { return theUnit < 0x20 || (theUnit >= 0x7F && theUnit <= 0x9F); }
  //! theText with its control characters written as \uXXXX: a name taken from a file stays on one line of
  //! a log message and cannot send escape sequences to the terminal that shows it.
  static Base_UTF16String Printable(const Base_UTF16String& theText);

  //! Factor from the unit to millimetres; 1.0 for an unknown unit.
  static double UnitCoef(int theLengthUnit);
};

} // namespace internal
} // namespace telva

#endif
