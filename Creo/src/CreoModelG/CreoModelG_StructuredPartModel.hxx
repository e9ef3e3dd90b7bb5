#ifndef _CreoModelG_StructuredPartModel_HeaderFile
#define _CreoModelG_StructuredPartModel_HeaderFile

#include <CreoModelG_BaseStructuredModel.hxx>
#include <CreoSchema_Body.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Geomlists.hxx>
#include <CreoSchema_PglSegment.hxx>
#include <CreoSchema_Quilt.hxx>
#include <CreoSchema_SolidGeomDepend.hxx>
#include <CreoSchema_Surface.hxx>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace telva {
namespace internal {

//! One part file after the structured-model build: its face records by id, edges, quilts, polygon
//! segments and the solid's geometry lists.
class CreoModelG_StructuredPartModel : public CreoModelG_BaseStructuredModel
{
public:
  template <typename T>
  using List = std::vector<boost::intrusive_ptr<T>, Base_Allocator<boost::intrusive_ptr<T>>>;
  typedef std::unordered_map<std::int32_t, boost::intrusive_ptr<CreoSchema_Surface>, std::hash<std::int32_t>,
                             std::equal_to<std::int32_t>,
                             Base_Allocator<std::pair<const std::int32_t, boost::intrusive_ptr<CreoSchema_Surface>>>>
    SurfaceMap;

  ~CreoModelG_StructuredPartModel() override;

  void Accept(CreoModelG_ProductStructureVisitor& theVisitor) override;

  List<CreoSchema_PglSegment> PglSegments;
  List<CreoSchema_Quilt> Quilts;
  SurfaceMap Surfaces; //!< every face record under its id; the first one met per id
  List<CreoSchema_Edge> Edges;
  boost::intrusive_ptr<CreoSchema_Geomlists> Geomlists;
  boost::intrusive_ptr<CreoSchema_SolidGeomDepend> SolidGeomDepend;
  //! The solid bodies in file order; newer files name the first face of each body only here.
  List<CreoSchema_Body> Bodies;

  //! Every entity of the file. Entities refer to one another by plain pointers (a face to the next
  //! face, an edge to its faces, a quilt to its first face), so all of them live as long as the model.
  List<CreoSchema_Entity> Entities;
};

} // namespace internal
} // namespace telva

#endif
