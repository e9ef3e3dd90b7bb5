#ifndef _NXSchema_Meta_Oset_HeaderFile
#define _NXSchema_Meta_Oset_HeaderFile

#include <NXSchema_Meta_SubObject.hxx>
#include <NXSchema_Vector.hxx>

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;

//! An embedded ordered set of references to objects of the partition (not owned).
class NXSchema_Meta_Oset : public NXSchema_Meta_SubObject
{
public:
  NXSchema_Meta_Oset() = default;
  ~NXSchema_Meta_Oset() override;

  void Accept(NXBase_EntityVisitor& theVisitor) override;
  //! This class's walk: enter and leave.
  void DoAccept(NXBase_EntityVisitor& theVisitor);

  static const char* NXClassName();
  //! Reads members, firstInt, secondInt; no superclass part.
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
  NXSchema_Vector<NXSchema_BaseEntity*> members;
  std::int32_t firstInt = 0;
  std::int32_t secondInt = 0;
};

} // namespace internal
} // namespace telva

#endif
