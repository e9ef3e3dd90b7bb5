#ifndef _FuzzBytes_HeaderFile
#define _FuzzBytes_HeaderFile

#include <CreoSchema_Entity.hxx>

#include <cstddef>
#include <cstdint>
#include <cstring>

//! Values of Creo entities drawn from fuzz bytes, for the targets that feed entities to the converters.
//! Reads the input front to back; past its end every value is 0.
class FuzzBytes
{
public:
  FuzzBytes(const std::uint8_t* theData, std::size_t theSize) : myData(theData), mySize(theSize), myPos(0) {}

  std::uint8_t Byte() { return myPos < mySize ? myData[myPos++] : 0; }

  //! A small value most of the time, any bit pattern (NaN, infinities, huge values) sometimes.
  double Value()
  {
    const std::uint8_t aKind = Byte();
    if (aKind < 220) {
      return (double(aKind) - 110.0) / 8.0;
    }
    std::uint64_t aBits = 0;
    for (int anIndex = 0; anIndex < 8; ++anIndex) {
      aBits = (aBits << 8) | Byte();
    }
    double aValue = 0.0;
    std::memcpy(&aValue, &aBits, sizeof(aValue));
    return aValue;
  }

  //! Mostly increasing values, as parameters and knots are.
  void Params(telva::internal::CreoSchema_DoubleVector& theVector, std::size_t theCount)
  {
    double aValue = 0.0;
    theVector.clear();
    for (std::size_t anIndex = 0; anIndex < theCount; ++anIndex) {
      const std::uint8_t aStep = Byte();
      aValue = aStep < 240 ? aValue + aStep % 4 * 0.5 : Value();
      theVector.push_back(aValue);
    }
  }

  void Fill(telva::internal::CreoSchema_DoubleArray2D& theArray, std::size_t theRows, std::size_t theColumns)
  {
    theArray.resize(boost::extents[theRows][theColumns]);
    for (std::size_t aRow = 0; aRow < theRows; ++aRow) {
      for (std::size_t aCol = 0; aCol < theColumns; ++aCol) {
        theArray[aRow][aCol] = Value();
      }
    }
  }

  //! Rows of three values most of the time.
  void Rows(telva::internal::CreoSchema_DoubleArray2D& theArray, std::size_t theRows)
  {
    const std::uint8_t aShape = Byte();
    Fill(theArray, aShape < 16 ? theRows / 2 : theRows, aShape < 8 ? aShape % 4 : 3);
  }

  //! Mostly a proper frame (so that faces get built), sometimes a short or arbitrary one.
  void Frame(telva::internal::CreoSchema_DoubleArray2D& theFrame)
  {
    const std::uint8_t aShape = Byte();
    if (aShape < 200) {
      theFrame.resize(boost::extents[4][3]);
      for (int aRow = 0; aRow < 3; ++aRow) {
        for (int aCol = 0; aCol < 3; ++aCol) {
          theFrame[aRow][aCol] = aRow == aCol ? 1.0 : 0.0;
        }
        theFrame[3][aRow] = Value();
      }
    } else {
      Fill(theFrame, aShape % 6, (aShape / 6) % 5);
    }
  }

private:
  const std::uint8_t* myData;
  std::size_t mySize;
  std::size_t myPos;
};

#endif
