#ifndef _CreoSchema_Quilt_HeaderFile
#define _CreoSchema_Quilt_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Surface;

//! A group of faces.
class CreoSchema_Quilt : public CreoSchema_Entity
{
public:
  CreoSchema_Quilt();
  ~CreoSchema_Quilt() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Id of the feature that uses the quilt, -1 when none does.
  std::int32_t used_by_feat_id;
  //! First face of the quilt; not owned.
  CreoSchema_Surface* first_geom_ptr;
  //! Next quilt; not owned.
  CreoSchema_Quilt* next_quilt_ptr;
};

} // namespace internal
} // namespace telva

#endif
