#ifndef _CreoBase_Model_HeaderFile
#define _CreoBase_Model_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <cstdint>

namespace telva {
namespace internal {

//! One parsed Creo file: its model kind and name. The entity schema adds the entity table.
class CreoBase_Model
{
public:
  //! 0 part, 1 assembly, 2 neither.
  std::int32_t Kind() const { return myKind; }
  void SetKind(std::int32_t theKind) { myKind = theKind; }

  //! The file key of the file, set by the reader right after parsing.
  const telva_string& Name() const { return myName; }
  void SetName(const telva_string& theName) { myName = theName; }

private:
  std::int32_t myKind = 2;
  telva_string myName;
};

} // namespace internal
} // namespace telva

#endif
