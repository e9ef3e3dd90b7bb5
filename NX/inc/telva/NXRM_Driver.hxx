#ifndef _NXRM_Driver_HeaderFile
#define _NXRM_Driver_HeaderFile

#include <telva/NXRM_BaseDriver.hxx>

namespace telva {
namespace internal {

//! The driver of schema class T at class version N.
//!
//! T supplies its reading operations as static members, each taking the version first:
//!   static void DriverParse(int, Base_ByteView&, NXSchema_BaseEntity*, const NXRM_ParserContext&);
//!   static void DriverParseOptAttValue(int, Base_ByteView&, boost::any&, const telva_string&,
//!                                      const NXRM_ParserContext&);
//!   static void DriverParseOptAttValueVLA(int, Base_ByteView&, boost::any&, const telva_string&,
//!                                         const NXRM_ParserContext&);
//! Each class declares all three itself: an inherited one would read the superclass's attributes.
//! Objects are created default-constructed, in zero-filled blocks (see NXSchema_BaseEntity).
template <class T, int N>
class NXRM_Driver : public NXRM_BaseDriver
{
public:
  static constexpr int Version = N;

  boost::intrusive_ptr<NXSchema_BaseEntity> CreateObject() const override
  {
    return boost::intrusive_ptr<NXSchema_BaseEntity>(new T());
  }

  void Parse(Base_ByteView& theView, NXSchema_BaseEntity* theObject,
             const NXRM_ParserContext& theContext) const override
  {
    T::DriverParse(N, theView, theObject, theContext);
  }

  void ParseOptAttValue(Base_ByteView& theView, boost::any& theValue, const telva_string& theName,
                        const NXRM_ParserContext& theContext) const override
  {
    T::DriverParseOptAttValue(N, theView, theValue, theName, theContext);
  }

  void ParseOptAttValueVLA(Base_ByteView& theView, boost::any& theValue, const telva_string& theName,
                           const NXRM_ParserContext& theContext) const override
  {
    T::DriverParseOptAttValueVLA(N, theView, theValue, theName, theContext);
  }
};

} // namespace internal
} // namespace telva

#endif
