#ifndef _NXRM_BaseDriver_HeaderFile
#define _NXRM_BaseDriver_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <boost/any.hpp>
#include <boost/intrusive_ptr.hpp>

namespace telva {
namespace internal {

class Base_ByteView;
class NXRM_ParserContext;
class NXSchema_BaseEntity;

//! Reader of one class of the NX object model at one class version. Drivers hold no state: one driver
//! serves every object of its class and version, from any thread.
class NXRM_BaseDriver
{
public:
  virtual ~NXRM_BaseDriver();

  //! A new, empty object of the driver's class, holding its first reference.
  virtual boost::intrusive_ptr<NXSchema_BaseEntity> CreateObject() const = 0;

  //! Reads the object's stored fields, superclass part first, advancing the view.
  virtual void Parse(Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                     const NXRM_ParserContext& theContext) const = 0;

  //! Reads the single value of the optional attribute theName when the class knows it at this version;
  //! otherwise leaves theValue and the view alone.
  virtual void ParseOptAttValue(Base_ByteView& theView, boost::any& theValue, const telva_string& theName,
                                const NXRM_ParserContext& theContext) const = 0;

  //! The same for an attribute whose value is an optional vector.
  virtual void ParseOptAttValueVLA(Base_ByteView& theView, boost::any& theValue, const telva_string& theName,
                                   const NXRM_ParserContext& theContext) const = 0;

  //! Level-3 warning that the superclass part under theKey cannot be read for want of a driver.
  static void LogMissingSuperclassDriver(const telva_string& theKey);

  //! The superclass step that every non-root driver's Parse begins with: the file's class table gives the
  //! superclass of theClassName (the NX name of the driver's class, without version), whose driver reads
  //! its part from the same view; without such a driver the step logs the key and reads nothing.
  //! Throws NXBase_Exception when the table has no entry for theClassName or the entry has no superclass.
  static void ReadSuperclassPart(const char* theClassName, Base_ByteView& theView, NXSchema_BaseEntity* theObject,
                                 const NXRM_ParserContext& theContext);
};

} // namespace internal
} // namespace telva

#endif
