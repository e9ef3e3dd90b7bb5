#ifndef _NXSchema_Strings_HeaderFile
#define _NXSchema_Strings_HeaderFile

namespace telva {
namespace internal {

class NXSchema_StringsVisitor;

//! A string value of the object model: one string or a vector of strings, shared by reference count.
class NXSchema_Strings
{
public:
  virtual ~NXSchema_Strings();

  //! Calls the visitor's Visit for the concrete form.
  virtual void Accept(NXSchema_StringsVisitor& theVisitor) const = 0;
};

} // namespace internal
} // namespace telva

#endif
