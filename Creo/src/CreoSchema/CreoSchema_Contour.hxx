#ifndef _CreoSchema_Contour_HeaderFile
#define _CreoSchema_Contour_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Edge;

//! A loop of a face.
class CreoSchema_Contour : public CreoSchema_Entity
{
public:
  CreoSchema_Contour();
  ~CreoSchema_Contour() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! First edge of the loop; not owned.
  CreoSchema_Edge* frst_cntr_crv_hdr_ptr;
  //! 1: the outer loop; any other value: an inner loop.
  std::int32_t trv;
};

} // namespace internal
} // namespace telva

#endif
