#ifndef _Algo_Transform_HeaderFile
#define _Algo_Transform_HeaderFile

#include <telva/Base_Macros.hxx>

#include <gp_Trsf2d.hxx>

namespace telva {
namespace internal {

class TELVA_EXPORT Algo_Transform
{
public:
  //! True when theTransform maps every point onto itself (within the angular and linear resolution).
  static bool IsIdentity(const gp_Trsf2d& theTransform);
};

} // namespace internal
} // namespace telva

#endif
