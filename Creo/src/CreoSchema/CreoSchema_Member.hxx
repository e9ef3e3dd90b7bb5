#ifndef _CreoSchema_Member_HeaderFile
#define _CreoSchema_Member_HeaderFile

#include <CreoSchema_Entity.hxx>
#include <array>

namespace telva {
namespace internal {

//! A member (component) of an assembly with its placement.
class CreoSchema_Member : public CreoSchema_Entity
{
public:
  CreoSchema_Member();
  ~CreoSchema_Member() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! 1 names an assembly, 2 a part.
  std::int32_t type;
  //! Model name of the member.
  telva_string name;
  //! Family name of the member.
  telva_string family_name;
  //! First axis vector of the placement.
  std::array<double, 3> e1;
  //! Second axis vector of the placement.
  std::array<double, 3> e2;
  //! Third axis vector of the placement.
  std::array<double, 3> e3;
  //! Origin of the placement.
  std::array<double, 3> origin;
};

} // namespace internal
} // namespace telva

#endif
