#ifndef _CreoSchema_Edge_HeaderFile
#define _CreoSchema_Edge_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

class CreoSchema_Surface;

//! An edge between two faces.
class CreoSchema_Edge : public CreoSchema_Entity
{
public:
  CreoSchema_Edge();
  ~CreoSchema_Edge() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Per adjacent face (index as in crv_hdr_geom_ptr): -1 when the edge is used against its point order.
  CreoSchema_IntVector crv_pnt_dir;
  //! One row per point: (u, v) on the first face, then (u, v) on the second.
  CreoSchema_DoubleArray2D crv_pnt_arr;
  //! The two faces that the edge bounds; not owned.
  CreoSchema_Surface* crv_hdr_geom_ptr[2];
  //! Next edge in the loop of each face; not owned.
  CreoSchema_Edge* next_crv_hdr_ptr[2];
};

} // namespace internal
} // namespace telva

#endif
