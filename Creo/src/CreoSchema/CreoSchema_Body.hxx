#ifndef _CreoSchema_Body_HeaderFile
#define _CreoSchema_Body_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Surface;

//! One solid body of the part: newer files name the first face of each body only here, not in the
//! solid's geometry lists.
class CreoSchema_Body : public CreoSchema_Entity
{
public:
  CreoSchema_Body();
  ~CreoSchema_Body() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! The body's own id (negative in real files); its faces carry it as their list id.
  std::int32_t body_id;
  //! First face of the body's face chain; not owned.
  CreoSchema_Surface* first_geom_ptr;
};

} // namespace internal
} // namespace telva

#endif
