#ifndef _CreoSchema_SolidBasicData_HeaderFile
#define _CreoSchema_SolidBasicData_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

//! Solid data holding the part's accuracy.
class CreoSchema_SolidBasicData : public CreoSchema_Entity
{
public:
  CreoSchema_SolidBasicData();
  ~CreoSchema_SolidBasicData() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Accuracy of the part; 0.0 means not given.
  double rel_part_eps;
};

} // namespace internal
} // namespace telva

#endif
