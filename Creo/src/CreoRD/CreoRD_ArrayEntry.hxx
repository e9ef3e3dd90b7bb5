/*
 * Holds a one-dimensional array entry of a section payload. DecodeData reads an optional count,
 * charges the element budget before resizing, and fills the values using repeat counters. DumpData
 * prints the count and all values on one line, and CreateEmptyLike gives an entry of the same
 * length with default values.
 */
#ifndef _CreoRD_ArrayEntry_HeaderFile
#define _CreoRD_ArrayEntry_HeaderFile

#include <CreoRD_DataEntry.hxx>
#include <CreoRD_EntryDumper.hxx>

#include <vector>

namespace telva {
namespace internal {

//! A one-dimensional array of typed values.
template <typename T>
class CreoRD_ArrayEntry : public CreoRD_DataEntry<CreoRD_ArrayEntry<T>>
{
public:
  typedef std::vector<T, Base_Allocator<T>> ValuesType;

  explicit CreoRD_ArrayEntry(std::size_t theCount = 0) : myValues(theCount) {}

  const ValuesType& Values() const { return myValues; }
  ValuesType& Values() { return myValues; }

  //! An optional shape (0xF8 and the count), then every element with repeat counters.
  void DecodeData(CreoRD_ByteCursor& theCursor)
  {
    if (!theCursor.AtEnd() && *theCursor.Position() == 0xF8) {
      theCursor.Skip(1);
      const std::size_t aCount = CreoRD_PrimitiveReader::ReadSize(theCursor);
      // The charge comes before resize, so a count the budget cannot hold fails before any storage
      // is taken. Unlike the shapes of the two- and three-dimensional entries, a count of zero
      // charges nothing here.
      theCursor.ChargeElements(aCount);
      myValues.resize(aCount);
    } else {
      // Without the marker the length set at construction, for instance by CreateEmptyLike, is
      // kept and charged to the budget.
      theCursor.ChargeElements(myValues.size());
    }
    // The fill reads exactly the current size of elements, and a repeat run may not go past the
    // last one.
    CreoRD_FillElements(theCursor, myValues.data(), myValues.size());
  }

  void DumpData(CreoRD_EntryDumper& theDumper) const
  {
    theDumper.WriteHead(CreoRD_ElementTraits<T>::TypeWord, *this);
    std::ostream& aLine = theDumper.Line();
    if (myValues.empty()) {
      aLine << "empty";
    } else {
      aLine << myValues.size() << ": (";
      for (std::size_t i = 0; i < myValues.size(); ++i) {
        if (i > 0) {
          aLine << ", ";
        }
        CreoRD_ElementTraits<T>::Print(aLine, myValues[i]);
      }
      aLine << ")";
    }
    theDumper.EndLine();
  }

  std::unique_ptr<CreoRD_FileEntry> CreateEmptyLike() const override
  {
    return std::unique_ptr<CreoRD_FileEntry>(new CreoRD_ArrayEntry<T>(myValues.size()));
  }

private:
  ValuesType myValues;
};

} // namespace internal
} // namespace telva

#endif
