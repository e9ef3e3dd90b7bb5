/*
 * Lets a driver read the leading part of a record that belongs to its superclass.
 * ReadSuperclassPart finds the class's superclass entry through the parser context, builds that
 * entry's driver key with the class prefix stripped, and runs the matching driver on the same view
 * and object inside a nesting scope. A class with no superclass entry is a format error and
 * throws. A missing driver only logs a message and returns.
 */
#include <telva/NXRM_BaseDriver.hxx>

#include <NXBase_Exception.hxx>
#include <NXBase_HiddenTexts.hxx>
#include <NXRM_DriverKey.hxx>
#include <NXRM_ParserContext.hxx>

#include <telva/Base_Logger.hxx>

namespace telva {
namespace internal {

NXRM_BaseDriver::~NXRM_BaseDriver() = default;

// The message is the hidden prefix text followed by the key that was looked up, logged at level 3.
void NXRM_BaseDriver::LogMissingSuperclassDriver(const telva_string& theKey)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  // Checking CanAccept first avoids building the UTF-16 text when level 3 is filtered out.
  if (aLogger.CanAccept(3)) {
    const telva_string aText = NXBase_HiddenTexts::MissingSuperclassDriver + theKey;
    aLogger.ForcedLog(3, Base_UTF16String(aText), "NX/inc/telva/NXRM_Driver", 65,
                      "static void telva::internal::NXRM_BaseDriver::LogMissingSuperclassDriver(const telva_string&)");
  }
}

void NXRM_BaseDriver::ReadSuperclassPart(const char* theClassName, Base_ByteView& theView,
                                         NXSchema_BaseEntity* theObject, const NXRM_ParserContext& theContext)
{
  const ClassDescriptor* aSuperclass = theContext.FindSuperclassDescriptor(theClassName);
  if (!aSuperclass) {
    throw NXBase_Exception(Base_UTF16String(telva_string("NX: the class table gives class ") + theClassName
                                            + " no superclass, but its records begin with one"));
  }
  // For example, a superclass named "Foo" (without the class prefix) at version 7 gives the key
  // "Foo 7".
  const telva_string aKey = MakeDriverKey(*aSuperclass, true);
  const NXRM_BaseDriver* aDriver = theContext.FindDriver(aKey);
  if (!aDriver) {
    LogMissingSuperclassDriver(aKey);
    // Returns without touching theView or theObject.
    return;
  }
  // Superclass steps recurse by class name, and a table that repeats a name can make them cycle.
  NXRM_ParserContext::NestingScope aScope(theContext);
  // The superclass driver continues from the view's current position and fills the same object.
  // The scope above stays alive until this call returns.
  aDriver->Parse(theView, theObject, theContext);
}

} // namespace internal
} // namespace telva
