/*
 * Specializes one traits struct per element type of the data entries. Each specialization ties a
 * C++ type to the CreoRD_PrimitiveReader function that decodes it, a short type word and a
 * printer. Generic entry code can then read and dump int, double, byte, short, float, unsigned and
 * string elements through the same three members. A type without a specialization fails to
 * compile, since the primary template is only declared.
 */
#ifndef _CreoRD_ElementTraits_HeaderFile
#define _CreoRD_ElementTraits_HeaderFile

#include <CreoRD_PrimitiveReader.hxx>

#include <ostream>

namespace telva {
namespace internal {

//! How one element type of the data entries is read and printed.
template <typename T>
struct CreoRD_ElementTraits;

template <>
struct CreoRD_ElementTraits<int>
{
  // Type words have at most four letters, the width to which WriteHead right-aligns its type word.
  static constexpr const char* TypeWord = "int";
  static int Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadInt32(theCursor); }
  static void Print(std::ostream& theOut, int theValue) { theOut << theValue; }
};

template <>
struct CreoRD_ElementTraits<double>
{
  static constexpr const char* TypeWord = "dbl";
  static double Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadDouble(theCursor); }
  static void Print(std::ostream& theOut, double theValue) { theOut << theValue; }
};

template <>
struct CreoRD_ElementTraits<unsigned char>
{
  static constexpr const char* TypeWord = "uchr";
  static unsigned char Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadUInt8(theCursor); }
  // Widened to unsigned so the stream writes the number rather than the byte as a character.
  static void Print(std::ostream& theOut, unsigned char theValue) { theOut << unsigned(theValue); }
};

template <>
struct CreoRD_ElementTraits<short>
{
  static constexpr const char* TypeWord = "sht";
  // ReadInt16 rejects values outside the 16-bit range instead of truncating them.
  static short Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadInt16(theCursor); }
  static void Print(std::ostream& theOut, short theValue) { theOut << theValue; }
};

template <>
struct CreoRD_ElementTraits<float>
{
  static constexpr const char* TypeWord = "flt";
  static float Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadFloat(theCursor); }
  static void Print(std::ostream& theOut, float theValue) { theOut << double(theValue); }
};

template <>
struct CreoRD_ElementTraits<unsigned short>
{
  static constexpr const char* TypeWord = "usht";
  static unsigned short Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadUInt16(theCursor); }
  static void Print(std::ostream& theOut, unsigned short theValue) { theOut << theValue; }
};

template <>
struct CreoRD_ElementTraits<unsigned int>
{
  static constexpr const char* TypeWord = "uint";
  static unsigned int Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadUInt32(theCursor); }
  static void Print(std::ostream& theOut, unsigned int theValue) { theOut << theValue; }
};

template <>
struct CreoRD_ElementTraits<telva_string>
{
  static constexpr const char* TypeWord = "str";
  static telva_string Read(CreoRD_ByteCursor& theCursor) { return CreoRD_PrimitiveReader::ReadEntryString(theCursor); }
  static void Print(std::ostream& theOut, const telva_string& theValue)
  {
    // An empty string is printed as a pair of quotes so its value column does not look missing.
    if (theValue.empty()) {
      theOut << "\"\"";
    } else {
      theOut << theValue;
    }
  }
};

} // namespace internal
} // namespace telva

#endif
