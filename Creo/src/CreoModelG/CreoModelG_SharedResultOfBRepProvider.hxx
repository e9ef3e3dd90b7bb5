#ifndef _CreoModelG_SharedResultOfBRepProvider_HeaderFile
#define _CreoModelG_SharedResultOfBRepProvider_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/ModelData_Appearance.hxx>

#include <TopoDS_Shape.hxx>

#include <oneapi/tbb/mutex.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace telva {
namespace internal {

//! The faces each surface of a part became, by surface id.
typedef std::vector<TopoDS_Shape, Base_Allocator<TopoDS_Shape>> CreoModelG_ShapeList;
typedef std::unordered_map<std::int32_t, CreoModelG_ShapeList, std::hash<std::int32_t>, std::equal_to<std::int32_t>,
                           Base_Allocator<std::pair<const std::int32_t, CreoModelG_ShapeList>>>
  CreoModelG_SubshapeTable;
//! Face appearances by surface id, in the order they take precedence.
typedef std::vector<std::pair<std::int32_t, ModelData_Appearance>,
                    Base_Allocator<std::pair<std::int32_t, ModelData_Appearance>>>
  CreoModelG_FaceAppearanceList;

//! The shapes of one part, computed once under the part's lock and shared by every provider of the part.
class CreoModelG_SharedResultOfBRepProvider
{
public:
  TopoDS_Shape Solid; //!< one solid per body (a compound of them when there are several), or a shell
  TopoDS_Shape Sheet;
  CreoModelG_SubshapeTable Subshapes; //!< non-empty exactly when computed
  CreoModelG_FaceAppearanceList PartAppearances;
  //! What went wrong in the computation that was stored (surfaces that gave no face, bodies that failed).
  std::vector<std::string> Messages;
  tbb::mutex Mutex;
};

} // namespace internal
} // namespace telva

#endif
