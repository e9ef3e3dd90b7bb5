#ifndef _NXRM_TestSchema_HeaderFile
#define _NXRM_TestSchema_HeaderFile

// A schema class of the tests: it declares optional attributes, so that the attribute readers can be
// exercised before the real schema classes exist.

#include <NXRM_DriverKey.hxx>
#include <NXRM_DriverRegistry.hxx>
#include <NXRM_ParserHelper.hxx>
#include <NXSchema_BaseEntity.hxx>
#include <NXSchema_Meta_SubObject.hxx>

#include <telva/NXRM_Driver.hxx>

namespace telva {
namespace internal {

//! Declares, at version 3, the single attributes "int_attr" (int32), "double_attr" (double), "ref_attr"
//! (a reference) and "sub_attr" (a sub-object), and the array attribute "ints" (int32) and "refs".
//! Its records hold one int32.
class NXRM_TestDeclaringClass : public NXSchema_Meta_SubObject
{
public:
  static constexpr const char* Name = "Test::Declaring";

  static void DriverParse(int, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                          const NXRM_ParserContext& theContext)
  {
    auto& anObject = dynamic_cast<NXRM_TestDeclaringClass&>(*theObject);
    NXRM_ParserHelper(theView, theContext).Parse(anObject.value);
  }

  static void DriverParseOptAttValue(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                     const telva_string& theName, const NXRM_ParserContext& theContext)
  {
    if (theVersion != 3) {
      return;
    }
    NXRM_ParserHelper aHelper(theView, theContext);
    if (theName == "int_attr") {
      std::int32_t aValue = 0;
      aHelper.Parse(aValue);
      theValue = aValue;
    } else if (theName == "double_attr") {
      double aValue = 0.0;
      aHelper.Parse(aValue);
      theValue = aValue;
    } else if (theName == "ref_attr") {
      NXSchema_BaseEntity* aValue = nullptr;
      aHelper.Parse(aValue);
      theValue = aValue;
    } else if (theName == "sub_attr") {
      boost::intrusive_ptr<NXSchema_Meta_SubObject> aValue;
      aHelper.Parse(aValue);
      theValue = aValue;
    }
  }

  static void DriverParseOptAttValueVLA(int theVersion, Base_ByteView& theView, boost::any& theValue,
                                        const telva_string& theName, const NXRM_ParserContext& theContext)
  {
    if (theVersion != 3) {
      return;
    }
    NXRM_ParserHelper aHelper(theView, theContext);
    if (theName == "ints") {
      NXSchema_Vector<std::int32_t> aValues;
      aHelper.Parse(aValues);
      theValue = aValues;
    } else if (theName == "refs") {
      NXSchema_Vector<NXSchema_BaseEntity*> aValues;
      aHelper.Parse(aValues);
      theValue = aValues;
    }
  }

  std::int32_t value = 0;
};

//! The registry of the tests: every real driver, and the test class at versions 2 and 3.
inline const NXRM_DriverRegistry& TestRegistry()
{
  struct Registry : NXRM_DriverRegistry
  {
    Registry()
    {
      BuildDriverRegistry(*this);
      Add(MakeRegistryKey(NXRM_TestDeclaringClass::Name, 2),
          std::unique_ptr<NXRM_BaseDriver>(new NXRM_Driver<NXRM_TestDeclaringClass, 2>()));
      Add(MakeRegistryKey(NXRM_TestDeclaringClass::Name, 3),
          std::unique_ptr<NXRM_BaseDriver>(new NXRM_Driver<NXRM_TestDeclaringClass, 3>()));
    }
  };
  static const Registry THE_REGISTRY;
  return THE_REGISTRY;
}

} // namespace internal
} // namespace telva

#endif
