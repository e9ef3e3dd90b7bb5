#ifndef _NXSchema_LAYER_LAYERParameter_HeaderFile
#define _NXSchema_LAYER_LAYERParameter_HeaderFile

#include <NXSchema_ESBase_ESBaseParameter.hxx>
#include <NXSchema_Vector.hxx>

#include <cstddef>
#include <cstdint>

namespace telva {
namespace internal {

//! The layer settings of a part. Version 1 keeps its layer bits in the integer record area of type 65600 and
//! stores nothing of its own; version 2 stores the same words itself, followed by two more values.
class NXSchema_LAYER_LAYERParameter : public NXSchema_ESBase_ESBaseParameter
{
public:
  NXSchema_LAYER_LAYERParameter() = default;
  ~NXSchema_LAYER_LAYERParameter() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! Enter; when it answers true the ESBase_ESBaseParameter part; leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! The superclass part through the class table and the class check; from version 2, values, intValue1 and
  //! intValue2.
  static void DriverParse(int theVersion, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext);
  static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&, const NXRM_ParserContext&)
  {
  }
  static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
                                        const NXRM_ParserContext&)
  {
  }

  //! Words stored by version 2: four runs of 17, laid out as the values of the version-1 layer area, so that
  //! the layer bits are words 17 to 24 (the run whose ninth word is 1).
  static constexpr std::size_t StoredWords = 68;

public:
  //! Version 2: the layer words; empty at version 1, whose words are in the record area.
  NXSchema_Vector<std::int32_t> values;
  //! Version 2: the two values stored after the words.
  std::int32_t intValue1 = 0;
  std::int32_t intValue2 = 0;
};

} // namespace internal
} // namespace telva

#endif
