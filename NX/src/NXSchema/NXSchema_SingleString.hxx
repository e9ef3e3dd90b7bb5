/*
 * Declares the one-text form of the string value; the explicit constructor takes the text by value
 * and moves it in, and visitors reach it through Accept.
 */
#ifndef _NXSchema_SingleString_HeaderFile
#define _NXSchema_SingleString_HeaderFile

#include <NXSchema_Strings.hxx>

#include <telva/Base_Allocator.hxx>

namespace telva {
namespace internal {

//! A string value holding one text.
class NXSchema_SingleString : public NXSchema_Strings
{
public:
  NXSchema_SingleString() = default;
  explicit NXSchema_SingleString(telva_string theValue)
    : value(std::move(theValue))
  {
  }

  void Accept(NXSchema_StringsVisitor& theVisitor) const override;

public:
  telva_string value;
};

} // namespace internal
} // namespace telva

#endif
