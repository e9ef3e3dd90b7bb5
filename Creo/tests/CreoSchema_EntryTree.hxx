// Small in-memory entry trees for the tests of the entity schema and its drivers.
#ifndef _CreoSchema_EntryTree_HeaderFile
#define _CreoSchema_EntryTree_HeaderFile

#include <CreoRD_Array2DEntry.hxx>
#include <CreoRD_ArrayEntry.hxx>
#include <CreoRD_EntityArrayEntry.hxx>
#include <CreoRD_SingleEntityEntry.hxx>
#include <CreoRD_ValueEntry.hxx>
#include <CreoRM_ParsedSections.hxx>

#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace creotest {

using namespace telva::internal;

// EntryPtr owns any entry through its base class; each value and array helper below builds the
// concrete entry, then releases it into an EntryPtr, so entries of mixed kinds can be passed
// together to Ent and Arr.
typedef std::unique_ptr<CreoRD_FileEntry> EntryPtr;
typedef std::unique_ptr<CreoRD_SingleEntityEntry> EntityPtr;

// Every helper in this file names its entry through this one conversion, from std::string through
// telva_string to the entry's name type.
inline CreoRD_FileEntry::NameType NameOf(const std::string& theName)
{
  return CreoRD_FileEntry::MakeName(telva_string(theName.c_str()));
}

// Returns the concrete class rather than EntryPtr, so the caller can still call SetValue or Values
// before handing ownership to the base pointer; Entry must be default-constructible.
template <typename Entry>
std::unique_ptr<Entry> Named(const std::string& theName)
{
  std::unique_ptr<Entry> anEntry(new Entry());
  anEntry->SetName(NameOf(theName));
  return anEntry;
}

inline EntryPtr Int(const std::string& theName, int theValue)
{
  // release() moves the same object into the base-class pointer; nothing is copied, and anEntry is
  // left empty.
  auto anEntry = Named<CreoRD_ValueEntry<int>>(theName);
  anEntry->SetValue(theValue);
  return EntryPtr(anEntry.release());
}

inline EntryPtr UInt(const std::string& theName, unsigned int theValue)
{
  auto anEntry = Named<CreoRD_ValueEntry<unsigned int>>(theName);
  anEntry->SetValue(theValue);
  return EntryPtr(anEntry.release());
}

inline EntryPtr Sht(const std::string& theName, short theValue)
{
  auto anEntry = Named<CreoRD_ValueEntry<short>>(theName);
  anEntry->SetValue(theValue);
  return EntryPtr(anEntry.release());
}

inline EntryPtr Dbl(const std::string& theName, double theValue)
{
  auto anEntry = Named<CreoRD_ValueEntry<double>>(theName);
  anEntry->SetValue(theValue);
  return EntryPtr(anEntry.release());
}

inline EntryPtr Str(const std::string& theName, const char* theValue)
{
  auto anEntry = Named<CreoRD_ValueEntry<telva_string>>(theName);
  anEntry->SetValue(telva_string(theValue));
  return EntryPtr(anEntry.release());
}

inline EntryPtr Ints(const std::string& theName, std::initializer_list<int> theValues)
{
  auto anEntry = Named<CreoRD_ArrayEntry<int>>(theName);
  // assign replaces whatever the new entry holds, so an empty list gives an empty array.
  anEntry->Values().assign(theValues.begin(), theValues.end());
  return EntryPtr(anEntry.release());
}

inline EntryPtr Dbls(const std::string& theName, std::initializer_list<double> theValues)
{
  auto anEntry = Named<CreoRD_ArrayEntry<double>>(theName);
  anEntry->Values().assign(theValues.begin(), theValues.end());
  return EntryPtr(anEntry.release());
}

//! A rows x columns array holding 0, 1, 2, ... in storage order.
inline EntryPtr Grid(const std::string& theName, std::size_t theRows, std::size_t theColumns)
{
  // The constructor sizes the storage, and the loop below fills it; for 2 rows and 3 columns the
  // six slots hold 0 to 5 in storage order, whatever layout the entry uses.
  std::unique_ptr<CreoRD_Array2DEntry<double>> anEntry(new CreoRD_Array2DEntry<double>(theRows, theColumns));
  anEntry->SetName(NameOf(theName));
  // The entry offers its values read-only; a test writes them in place.
  auto& aValues = const_cast<CreoRD_Array2DEntry<double>::ValuesType&>(anEntry->Values());
  // The loop writes rows times columns slots through data(), so it relies on the constructor
  // having allocated at least that many.
  for (std::size_t anIndex = 0; anIndex < theRows * theColumns; ++anIndex) {
    aValues.data()[anIndex] = static_cast<double>(anIndex);
  }
  return EntryPtr(anEntry.release());
}

// This empty overload ends the recursion once every child has been handed over.
inline void AddChildren(CreoRD_EntityEntry&) {}

// Each argument must offer release(); ownership moves to the parent in argument order, so children
// keep the order they were given in, and each argument is left empty afterwards.
template <typename First, typename... Rest>
void AddChildren(CreoRD_EntityEntry& theParent, First&& theFirst, Rest&&... theRest)
{
  theParent.AddChild(std::unique_ptr<CreoRD_FileEntry>(theFirst.release()));
  AddChildren(theParent, std::forward<Rest>(theRest)...);
}

//! A single entity entry with the given children.
template <typename... Children>
EntityPtr Ent(const std::string& theName, Children&&... theChildren)
{
  // Returns EntityPtr rather than EntryPtr, so the result can be given to Sections::Add as a root
  // or nested as a child of Ent or Arr.
  EntityPtr anEntry = Named<CreoRD_SingleEntityEntry>(theName);
  AddChildren(*anEntry, std::forward<Children>(theChildren)...);
  return anEntry;
}

//! An entity array whose elements are renamed theName[0], theName[1], ... as the decoder names them.
template <typename... Elements>
EntryPtr Arr(const std::string& theName, Elements&&... theElements)
{
  auto anArray = Named<CreoRD_EntityArrayEntry>(theName);
  AddChildren(*anArray, std::forward<Elements>(theElements)...);
  // The renaming runs after all the children are added and overrides their own names; Arr("pts",
  // Ent("a"), Ent("b")) gives elements named pts[0] and pts[1].
  for (std::size_t anIndex = 0; anIndex < anArray->Children().size(); ++anIndex) {
    anArray->Children()[anIndex].SetName(NameOf(theName + "[" + std::to_string(anIndex) + "]"));
  }
  return EntryPtr(anArray.release());
}

//! An entity array of elements made at run time, named as Arr names them.
inline EntryPtr ArrOf(const std::string& theName, std::vector<EntityPtr>& theElements)
{
  // Takes the vector by reference and releases every element into the array, so the caller's
  // vector is left holding null pointers of the same count.
  auto anArray = Named<CreoRD_EntityArrayEntry>(theName);
  for (EntityPtr& anElement : theElements) {
    anArray->AddChild(std::unique_ptr<CreoRD_FileEntry>(anElement.release()));
  }
  for (std::size_t anIndex = 0; anIndex < anArray->Children().size(); ++anIndex) {
    anArray->Children()[anIndex].SetName(NameOf(theName + "[" + std::to_string(anIndex) + "]"));
  }
  return EntryPtr(anArray.release());
}

//! Decoded sections of the given kind, one section per root, named after the root.
class Sections
{
public:
  // The kind defaults to 0 and is stored once for every section added later.
  explicit Sections(int theKind = 0) { mySections.kind = theKind; }

  // The name is read before the move, because theRoot is empty afterwards; returning *this lets
  // calls be chained, as in Sections().Add(a).Add(b).
  Sections& Add(EntityPtr theRoot)
  {
    const telva_string aName = theRoot->NameText();
    mySections.sections.emplace_back(aName, std::move(theRoot));
    return *this;
  }

  // The reference stays valid only as long as this Sections object lives.
  const ParsedSections& Get() const { return mySections; }

private:
  ParsedSections mySections;
};

} // namespace creotest

#endif
