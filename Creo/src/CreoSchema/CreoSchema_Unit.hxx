#ifndef _CreoSchema_Unit_HeaderFile
#define _CreoSchema_Unit_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

//! A unit record.
class CreoSchema_Unit : public CreoSchema_Entity
{
public:
  CreoSchema_Unit();
  ~CreoSchema_Unit() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  std::int32_t type;
  //! Conversion factor (in inches for a length unit).
  double factor;
  //! Kind of unit: 0 length, 1 mass, 2 time.
  std::int32_t unit_type;
  //! Name of the unit.
  telva_string name;
};

} // namespace internal
} // namespace telva

#endif
