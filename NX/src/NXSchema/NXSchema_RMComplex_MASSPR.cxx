#include <NXSchema_RMComplex_MASSPR.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_Strings.hxx>

#include <telva/NXRM_BaseDriver.hxx>

#include <string>
#include <vector>

namespace telva {
namespace internal {

namespace {

typedef NXSchema_RMComplex_MASSPR Record;

//! A field's values as a run: its first value and how many.
template <class T>
struct Run
{
  T* values;
  int count;
};

Run<double> Doubles(Record& theRecord, int theField)
{
  switch (theField) {
    case 1:
      return {&theRecord.field1, 1};
    case 2:
      return {&theRecord.field2[0], 2};
    case 5:
      return {&theRecord.field5[0], 4};
    case 8:
      return {&theRecord.field8, 1};
    case 9:
      return {&theRecord.field9[0], 12};
    case 10:
      return {&theRecord.field10[0], 2};
    case 14:
      return {&theRecord.field14[0], 24};
    case 16:
      return {&theRecord.field16[0], 6};
    case 17:
      return {&theRecord.field17[0], 2};
    case 21:
      return {&theRecord.field21[0], 6};
    case 23:
      return {&theRecord.field23[0], 6};
    case 26:
      return {&theRecord.field26[0], 12};
    case 29:
      return {&theRecord.field29[0], 12};
    case 33:
      return {&theRecord.field33[0], 42};
    case 38:
      return {&theRecord.field38[0], 12};
    case 39:
      return {&theRecord.field39[0], 2};
    case 42:
      return {&theRecord.field42[0], 2};
    case 44:
      return {&theRecord.field44, 1};
    case 45:
      return {&theRecord.field45, 1};
    case 46:
      return {&theRecord.field46[0], 7};
    case 51:
      return {&theRecord.field51[0], 2};
  }
  return {nullptr, 0};
}

Run<std::int32_t> Ints(Record& theRecord, int theField)
{
  switch (theField) {
    case 3:
      return {&theRecord.field3, 1};
    case 6:
      return {&theRecord.field6, 1};
    case 7:
      return {&theRecord.field7, 1};
    case 12:
      return {&theRecord.field12, 1};
    case 13:
      return {&theRecord.field13[0], 6};
    case 15:
      return {&theRecord.field15[0], 6};
    case 19:
      return {&theRecord.field19, 1};
    case 20:
      return {&theRecord.field20[0], 6};
    case 22:
      return {&theRecord.field22, 1};
    case 25:
      return {&theRecord.field25[0], 3};
    case 28:
      return {&theRecord.field28[0], 6};
    case 31:
      return {&theRecord.field31, 1};
    case 32:
      return {&theRecord.field32[0], 6};
    case 34:
      return {&theRecord.field34[0], 6};
    case 35:
      return {&theRecord.field35[0], 6};
    case 36:
      return {&theRecord.field36, 1};
    case 37:
      return {&theRecord.field37[0], 6};
    case 41:
      return {&theRecord.field41, 1};
    case 43:
      return {&theRecord.field43, 1};
    case 47:
      return {&theRecord.field47, 1};
    case 49:
      return {&theRecord.field49, 1};
    case 50:
      return {&theRecord.field50, 1};
  }
  return {nullptr, 0};
}

//! The stored order of one version: field numbers of the doubles, the strings and the integers, and the width
//! of each flag group (0 for none).
struct Layout
{
  std::vector<int> doubles;
  int strings[2];
  std::vector<int> ints;
  //! Flag widths of fields 30, 18, 40, 11 (shared), 24 and 27, in stored order.
  int flags[3];
  //! Values of field52 after the doubles and of field53 after the integers.
  int addedDoubles;
  int addedInts;
};

const std::vector<int> THE_BASE_DOUBLES = {1, 8, 2, 51, 42, 5, 46, 45, 44};
const std::vector<int> THE_BASE_INTS = {49, 7, 3, 50, 43, 6, 47};

std::vector<int> Joined(const std::vector<int>& theFirst, const std::vector<int>& theSecond)
{
  std::vector<int> aResult = theFirst;
  aResult.insert(aResult.end(), theSecond.begin(), theSecond.end());
  return aResult;
}

//! The layouts of versions 1 to 7, in version order, then those of versions 9 and 13.
const std::vector<Layout>& Layouts()
{
  static const std::vector<Layout> THE_LAYOUTS = [] {
    const std::vector<int> aDoubles3 =
      Joined(THE_BASE_DOUBLES, {21, 9, 38, 29, 14, 33, 17, 39, 10, 23, 26});
    std::vector<int> aDoubles4 = aDoubles3;
    aDoubles4[THE_BASE_DOUBLES.size()] = 16;
    const std::vector<int> anInts3 =
      Joined(THE_BASE_INTS, {31, 19, 41, 12, 25, 28, 35, 20, 13, 37, 32, 15, 34});
    const std::vector<int> anInts7 = Joined(anInts3, {22, 36});
    return std::vector<Layout>{
      {THE_BASE_DOUBLES, {4, 48}, {43, 3, 6, 7, 47, 50, 49}, {0, 0, 0}, 0, 0},
      {THE_BASE_DOUBLES, {48, 4}, THE_BASE_INTS, {0, 0, 0}, 0, 0},
      {aDoubles3, {48, 4}, anInts3, {1, 1, 1}, 0, 0},
      {aDoubles4, {48, 4}, anInts3, {1, 3, 6}, 0, 0},
      {aDoubles4, {48, 4}, anInts3, {2, 6, 12}, 0, 0},
      {aDoubles4, {48, 4}, Joined(anInts3, {22}), {2, 6, 12}, 0, 0},
      {aDoubles4, {48, 4}, anInts7, {2, 6, 12}, 0, 0},
      // Every sample record of these versions is the same empty one (only zeros and small integers), so
      // where the added values sit among version 7's cannot be told; they are read after each kind, the
      // flags keep version 7's 26 bytes, as versions 6 and 7 only added integers after the integers.
      {aDoubles4, {48, 4}, anInts7, {2, 6, 12}, Record::THE_ADDED_DOUBLES, 9},
      {aDoubles4, {48, 4}, anInts7, {2, 6, 12}, Record::THE_ADDED_DOUBLES, Record::THE_ADDED_INTS},
    };
  }();
  return THE_LAYOUTS;
}

//! theWidth flag bytes into the variant: one as a plain flag, more as an array.
template <class Variant, std::size_t... Widths>
void AssignFlags(Variant& theField, const bool* theFlags, int theWidth)
{
  if (theWidth == 1) {
    theField = theFlags[0];
    return;
  }
  (
    [&] {
      if (static_cast<int>(Widths) == theWidth) {
        std::array<bool, Widths> anArray;
        std::copy(theFlags, theFlags + Widths, anArray.begin());
        theField = anArray;
      }
    }(),
    ...);
}

} // namespace

NXSchema_RMComplex_MASSPR::~NXSchema_RMComplex_MASSPR() = default;

void NXSchema_RMComplex_MASSPR::Accept(NXBase_EntityVisitor& theVisitor)
{
  DoAccept(theVisitor);
}

void NXSchema_RMComplex_MASSPR::DoAccept(NXBase_EntityVisitor& theVisitor)
{
  if (theVisitor.VisitEnter(*this)) {
    NXSchema_RM_RMComplexRecord::DoAccept(theVisitor);
  }
  theVisitor.VisitLeave(*this);
}

const char* NXSchema_RMComplex_MASSPR::NXClassName()
{
  return NXBase_HiddenTexts::RMComplex_MASSPR;
}

void NXSchema_RMComplex_MASSPR::DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                            const NXRM_ParserContext& theContext)
{
  // The layouts are a table by version: a version without one must not index it.
  std::size_t anIndex = static_cast<std::size_t>(theVersion - THE_FIRST_VERSION);
  if (theVersion == 9 || theVersion == 13) {
    anIndex = static_cast<std::size_t>(THE_LAST_VERSION + (theVersion == 9 ? 0 : 1));
  } else if (theVersion < THE_FIRST_VERSION || theVersion > THE_LAST_VERSION) {
    throw NXBase_Exception(Base_UTF16String("NX: no stored layout of the mass-property record at version "
                                            + std::to_string(theVersion)));
  }
  const Layout& aLayout = Layouts()[anIndex];
  NXRM_BaseDriver::ReadSuperclassPart(NXClassName(), theView, theObject, theContext);
  auto& anObject = dynamic_cast<NXSchema_RMComplex_MASSPR&>(*theObject);
  NXRM_ParserHelper aHelper(theView, theContext);
  for (const int aField : aLayout.doubles) {
    const Run<double> aRun = Doubles(anObject, aField);
    for (int i = 0; i < aRun.count; ++i) {
      aHelper.Parse(aRun.values[i]);
    }
  }
  for (int i = 0; i < aLayout.addedDoubles; ++i) {
    aHelper.Parse(anObject.field52[i]);
  }
  for (const int aField : aLayout.strings) {
    aHelper.Parse(aField == 4 ? anObject.field4 : anObject.field48);
  }
  for (const int aField : aLayout.ints) {
    const Run<std::int32_t> aRun = Ints(anObject, aField);
    for (int i = 0; i < aRun.count; ++i) {
      aHelper.Parse(aRun.values[i]);
    }
  }
  for (int i = 0; i < aLayout.addedInts; ++i) {
    aHelper.Parse(anObject.field53[i]);
  }
  if (aLayout.flags[0] == 0) {
    return;
  }
  // All flag bytes come first, then they are dealt out to the six fields.
  bool aFlags[4 * 2 + 6 + 12] = {};
  const int aCount = 4 * aLayout.flags[0] + aLayout.flags[1] + aLayout.flags[2];
  for (int i = 0; i < aCount; ++i) {
    aHelper.Parse(aFlags[i]);
  }
  const bool* aNext = aFlags;
  for (Flags2* aField : {&anObject.field30, &anObject.field18, &anObject.field40, &anObject.field11}) {
    AssignFlags<Flags2, 2>(*aField, aNext, aLayout.flags[0]);
    aNext += aLayout.flags[0];
  }
  AssignFlags<Flags3Or6, 3, 6>(anObject.field24, aNext, aLayout.flags[1]);
  aNext += aLayout.flags[1];
  AssignFlags<Flags12Or6, 12, 6>(anObject.field27, aNext, aLayout.flags[2]);
}

} // namespace internal
} // namespace telva
