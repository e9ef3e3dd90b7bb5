/*
 * Holds a three-dimensional array entry whose third index varies fastest. DecodeData optionally
 * reads a new shape, charges the element budget for it before resizing, then fills every element
 * using repeat counters. DumpData first renders every group of third-index values to text to learn
 * the width of each first-index column, then writes one padded line per second index.
 * CreateEmptyLike gives an entry of the same extents with default values.
 */
#ifndef _CreoRD_Array3DEntry_HeaderFile
#define _CreoRD_Array3DEntry_HeaderFile

#include <CreoRD_DataEntry.hxx>
#include <CreoRD_EntryDumper.hxx>

#include <boost/multi_array.hpp>

#include <sstream>
#include <vector>

namespace telva {
namespace internal {

//! A three-dimensional array of typed values, the third index varying fastest.
template <typename T>
class CreoRD_Array3DEntry : public CreoRD_DataEntry<CreoRD_Array3DEntry<T>>
{
public:
  typedef boost::multi_array<T, 3> ValuesType;

  CreoRD_Array3DEntry() : myValues(boost::extents[0][0][0]) {}
  CreoRD_Array3DEntry(std::size_t theFirst, std::size_t theSecond, std::size_t theThird)
    : myValues(boost::extents[theFirst][theSecond][theThird])
  {
  }

  const ValuesType& Values() const { return myValues; }
  std::size_t Extent(std::size_t theDimension) const { return myValues.shape()[theDimension]; }

  //! An optional shape (0xFA, the number of dimensions, three extents), then every element.
  void DecodeData(CreoRD_ByteCursor& theCursor)
  {
    if (!theCursor.AtEnd() && *theCursor.Position() == 0xFA) {
      theCursor.Skip(1);
      // The dimension count is read and dropped; the array stays three-dimensional whatever it
      // says.
      CreoRD_PrimitiveReader::ReadSize(theCursor); // dimensions, compared with 3 only in a definition
      const std::size_t aFirst = CreoRD_PrimitiveReader::ReadSize(theCursor);
      const std::size_t aSecond = CreoRD_PrimitiveReader::ReadSize(theCursor);
      const std::size_t aThird = CreoRD_PrimitiveReader::ReadSize(theCursor);
      // The charge is multiplied in two steps, each raising a zero extent to one and failing on
      // overflow. For 2x0x3, 2*1 gives 2, then 2*3 gives 6, though the array holds no elements.
      theCursor.ChargeElements(
        CreoRD_ShapeCharge(theCursor, CreoRD_ShapeCharge(theCursor, aFirst, aSecond), aThird));
      myValues.resize(boost::extents[aFirst][aSecond][aThird]);
    } else {
      // Without a marker the extents set at construction are kept and charged in the same way.
      theCursor.ChargeElements(
        CreoRD_ShapeCharge(theCursor, CreoRD_ShapeCharge(theCursor, Extent(0), Extent(1)), Extent(2)));
    }
    CreoRD_FillElements(theCursor, myValues.data(), myValues.num_elements());
  }

  //! "AxBxC:", then one line per index of the second dimension holding, per index of the first, the
  //! values along the third in parentheses, aligned in columns.
  void DumpData(CreoRD_EntryDumper& theDumper) const
  {
    theDumper.WriteHead(CreoRD_ElementTraits<T>::TypeWord, *this);
    std::ostream& aLine = theDumper.Line();
    // Only the first extent is tested. With the second extent zero no lines follow the header, and
    // with the third zero each group prints as "()".
    if (Extent(0) == 0) {
      aLine << "empty";
      theDumper.EndLine();
      return;
    }
    aLine << Extent(0) << "x" << Extent(1) << "x" << Extent(2) << ":";
    const std::size_t aColumn = CreoRD_EntryDumper::THE_VALUE_COLUMN;
    // Groups are indexed [second][first] because each output line follows one index of the second
    // dimension.
    std::vector<std::vector<std::string>> aGroups(Extent(1), std::vector<std::string>(Extent(0)));
    // There is one width per first index: the widest group in that column across all lines.
    std::vector<std::size_t> aWidths(Extent(0), 0);
    for (std::size_t j = 0; j < Extent(1); ++j) {
      for (std::size_t i = 0; i < Extent(0); ++i) {
        std::ostringstream aGroup;
        // The dump stream's precision is copied so values print as they would if written directly
        // on the line.
        aGroup.precision(aLine.precision());
        aGroup << "(";
        for (std::size_t k = 0; k < Extent(2); ++k) {
          if (k > 0) {
            aGroup << ", ";
          }
          CreoRD_ElementTraits<T>::Print(aGroup, myValues[i][j][k]);
        }
        aGroup << ")";
        aGroups[j][i] = aGroup.str();
        aWidths[i] = std::max(aWidths[i], aGroups[j][i].size());
      }
    }
    for (std::size_t j = 0; j < Extent(1); ++j) {
      theDumper.EndLine();
      // Every line, the first included, begins anew at the value column, so the "AxBxC:" header
      // stands on its own line.
      theDumper.PadToColumn(aColumn);
      for (std::size_t i = 0; i < Extent(0); ++i) {
        aLine << aGroups[j][i];
        if (i + 1 < Extent(0)) {
          // Pads to the column's width plus one space, and the last column gets no padding. With
          // "(1)" and "(10)" in column 0 the width is 4, so "(1)" is followed by 4-3+1 = 2 spaces.
          aLine << std::string(aWidths[i] - aGroups[j][i].size() + 1, ' ');
        }
      }
    }
    theDumper.EndLine();
  }

  std::unique_ptr<CreoRD_FileEntry> CreateEmptyLike() const override
  {
    return std::unique_ptr<CreoRD_FileEntry>(new CreoRD_Array3DEntry<T>(Extent(0), Extent(1), Extent(2)));
  }

private:
  ValuesType myValues;
};

} // namespace internal
} // namespace telva

#endif
