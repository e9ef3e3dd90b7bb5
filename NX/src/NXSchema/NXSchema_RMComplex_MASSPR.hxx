#ifndef _NXSchema_RMComplex_MASSPR_HeaderFile
#define _NXSchema_RMComplex_MASSPR_HeaderFile

#include <NXSchema_RM_RMComplexRecord.hxx>

#include <boost/variant.hpp>

#include <array>
#include <memory>

namespace telva {
namespace internal {

class NXSchema_Strings;

//! The mass-property record: a fixed set of doubles, two string values, integers and, from version 3, six
//! groups of flags whose width depends on the version. Fields are numbered in declared order; which of them
//! a version stores, and in which order, is the driver's table.
class NXSchema_RMComplex_MASSPR : public virtual NXSchema_RM_RMComplexRecord
{
public:
  typedef boost::variant<bool, std::array<bool, 2>> Flags2;
  typedef boost::variant<bool, std::array<bool, 3>, std::array<bool, 6>> Flags3Or6;
  typedef boost::variant<bool, std::array<bool, 12>, std::array<bool, 6>> Flags12Or6;

  //! The first and the last version of the listed layouts; newer releases add versions 9 and 13.
  static constexpr int THE_FIRST_VERSION = 1;
  static constexpr int THE_LAST_VERSION = 7;
  //! Values that versions 9 and 13 store beyond version 7's: doubles after its doubles, integers after its
  //! integers (9 at version 9, 12 at version 13). Their meaning is not known; they are kept by position.
  static constexpr int THE_ADDED_DOUBLES = 17;
  static constexpr int THE_ADDED_INTS = 12;

  NXSchema_RMComplex_MASSPR() = default;
  ~NXSchema_RMComplex_MASSPR() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the complex-record part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The complex-record part through the class table, then the doubles, the strings, the integers and the
  //! flags of the version. A version without a layout is a format error, raised before any table is read.
  //! Versions 9 and 13 read version 7's layout with the added values of field52 and field53.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }

public:
  double field1 = 0.0;
  double field2[2] = {};
  std::int32_t field3 = 0;
  std::shared_ptr<NXSchema_Strings> field4;
  double field5[4] = {};
  std::int32_t field6 = 0;
  std::int32_t field7 = 0;
  double field8 = 0.0;
  double field9[12] = {};
  double field10[2] = {};
  Flags2 field11 = false;
  std::int32_t field12 = 0;
  std::int32_t field13[6] = {};
  double field14[24] = {};
  std::int32_t field15[6] = {};
  double field16[6] = {};
  double field17[2] = {};
  Flags2 field18 = false;
  std::int32_t field19 = 0;
  std::int32_t field20[6] = {};
  double field21[6] = {};
  std::int32_t field22 = 0;
  double field23[6] = {};
  Flags3Or6 field24 = false;
  std::int32_t field25[3] = {};
  double field26[12] = {};
  Flags12Or6 field27 = false;
  std::int32_t field28[6] = {};
  double field29[12] = {};
  Flags2 field30 = false;
  std::int32_t field31 = 0;
  std::int32_t field32[6] = {};
  double field33[42] = {};
  std::int32_t field34[6] = {};
  std::int32_t field35[6] = {};
  std::int32_t field36 = 0;
  std::int32_t field37[6] = {};
  double field38[12] = {};
  double field39[2] = {};
  Flags2 field40 = false;
  std::int32_t field41 = 0;
  double field42[2] = {};
  std::int32_t field43 = 0;
  double field44 = 0.0;
  double field45 = 0.0;
  double field46[7] = {};
  std::int32_t field47 = 0;
  std::shared_ptr<NXSchema_Strings> field48;
  std::int32_t field49 = 0;
  std::int32_t field50 = 0;
  double field51[2] = {};
  double field52[THE_ADDED_DOUBLES] = {};
  std::int32_t field53[THE_ADDED_INTS] = {};
};

} // namespace internal
} // namespace telva

#endif
