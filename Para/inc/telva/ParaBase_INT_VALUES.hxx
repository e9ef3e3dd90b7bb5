/*
 * Holds one integer field of an attribute as a model entity. The values are moved in when it is
 * constructed, so the caller's vector is consumed, and they are read back through Values.
 */
#ifndef _ParaBase_INT_VALUES_HeaderFile
#define _ParaBase_INT_VALUES_HeaderFile

#include <telva/ParaBase_Entity.hxx>

#include <vector>

namespace telva {
namespace internal {

//! An attribute field of integers.
class TELVA_EXPORT INT_VALUES : public ParaBase_Entity
{
public:
  INT_VALUES(int theIndex, std::vector<int> theValues) : ParaBase_Entity(theIndex), myValues(std::move(theValues)) {}
  ~INT_VALUES() override;
  const std::vector<int>& Values() const { return myValues; }
  void Accept(ParaBase_EntityVisitor& theVisitor) override;

private:
  std::vector<int> myValues;
};

} // namespace internal
} // namespace telva

#endif
