#ifndef _NXSchema_Meta_OldHashSet_HeaderFile
#define _NXSchema_Meta_OldHashSet_HeaderFile

#include <NXSchema_Meta_Set.hxx>
#include <NXSchema_Vector.hxx>

namespace telva {
namespace internal {

//! A top-level hashed set: stored values and references to other objects of the partition (not owned).
class NXSchema_Meta_OldHashSet : public NXSchema_Meta_Set
{
public:
  NXSchema_Meta_OldHashSet() = default;
  ~NXSchema_Meta_OldHashSet() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the set part and each non-null reference; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The set part through the class table, four skipped blocks, intValues, references, firstInt, secondInt.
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
  NXSchema_Vector<std::int32_t> intValues;
  NXSchema_Vector<NXSchema_BaseEntity*> references;
  std::int32_t firstInt = 0;
  std::int32_t secondInt = 0;
};

} // namespace internal
} // namespace telva

#endif
