/*
 * Holds a row-major two-dimensional array entry of a section payload. DecodeData reads an optional
 * new shape, charges the element budget for it before resizing, then fills the elements using
 * repeat counters. DumpData prints each row as a parenthesised group aligned under the first.
 * CreateEmptyLike makes an entry of the same shape with default values.
 */
#ifndef _CreoRD_Array2DEntry_HeaderFile
#define _CreoRD_Array2DEntry_HeaderFile

#include <CreoRD_DataEntry.hxx>
#include <CreoRD_EntryDumper.hxx>

#include <boost/multi_array.hpp>

namespace telva {
namespace internal {

//! A two-dimensional array of typed values, row-major, indexed [row][column].
template <typename T>
class CreoRD_Array2DEntry : public CreoRD_DataEntry<CreoRD_Array2DEntry<T>>
{
public:
  typedef boost::multi_array<T, 2> ValuesType;

  CreoRD_Array2DEntry() : myValues(boost::extents[0][0]) {}
  CreoRD_Array2DEntry(std::size_t theRows, std::size_t theColumns) : myValues(boost::extents[theRows][theColumns]) {}

  const ValuesType& Values() const { return myValues; }
  std::size_t Rows() const { return myValues.shape()[0]; }
  std::size_t Columns() const { return myValues.shape()[1]; }

  //! An optional shape (0xF9 with rows and columns, or 0xFC with new rows), then every element.
  void DecodeData(CreoRD_ByteCursor& theCursor)
  {
    // The marker is peeked, not taken. Without a marker the current shape stays and this byte
    // starts the first element, and an exhausted payload reads as no marker.
    const std::uint8_t aByte = theCursor.AtEnd() ? 0 : *theCursor.Position();
    if (aByte == 0xF9 || aByte == 0xFC) {
      theCursor.Skip(1);
      const std::size_t aRows = CreoRD_PrimitiveReader::ReadSize(theCursor);
      // 0xFC changes only the rows and keeps the current column count: with 3 columns, 0xFC
      // followed by 5 gives 5x3.
      const std::size_t aColumns = aByte == 0xF9 ? CreoRD_PrimitiveReader::ReadSize(theCursor) : Columns();
      // The charge comes before resize, so an oversized shape fails without allocating. A zero
      // extent still costs one: 0 rows by 4 columns charges 4.
      theCursor.ChargeElements(CreoRD_ShapeCharge(theCursor, aRows, aColumns));
      myValues.resize(boost::extents[aRows][aColumns]);
    } else {
      theCursor.ChargeElements(CreoRD_ShapeCharge(theCursor, Rows(), Columns()));
    }
    CreoRD_FillElements(theCursor, myValues.data(), myValues.num_elements());
  }

  void DumpData(CreoRD_EntryDumper& theDumper) const
  {
    theDumper.WriteHead(CreoRD_ElementTraits<T>::TypeWord, *this);
    std::ostream& aLine = theDumper.Line();
    // Only the rows are tested, so a 2x0 array prints "2x0: ()" with a second "()" on the next
    // line.
    if (Rows() == 0) {
      aLine << "empty";
      theDumper.EndLine();
      return;
    }
    aLine << Rows() << "x" << Columns() << ": ";
    // This is the column just after "RxC: ", so every later row is padded to start under the
    // first.
    const std::size_t aRowColumn = theDumper.Column();
    for (std::size_t r = 0; r < Rows(); ++r) {
      if (r > 0) {
        theDumper.EndLine();
        theDumper.PadToColumn(aRowColumn);
      }
      aLine << "(";
      for (std::size_t c = 0; c < Columns(); ++c) {
        if (c > 0) {
          aLine << ", ";
        }
        CreoRD_ElementTraits<T>::Print(aLine, myValues[r][c]);
      }
      aLine << ")";
    }
    theDumper.EndLine();
  }

  std::unique_ptr<CreoRD_FileEntry> CreateEmptyLike() const override
  {
    return std::unique_ptr<CreoRD_FileEntry>(new CreoRD_Array2DEntry<T>(Rows(), Columns()));
  }

private:
  ValuesType myValues;
};

} // namespace internal
} // namespace telva

#endif
