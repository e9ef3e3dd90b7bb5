#ifndef _CreoSchema_Curve_HeaderFile
#define _CreoSchema_Curve_HeaderFile

#include <CreoSchema_Entity.hxx>

namespace telva {
namespace internal {

//! Abstract base of the curve entities.
class CreoSchema_Curve : public CreoSchema_Entity
{
public:
  ~CreoSchema_Curve() override;
};

} // namespace internal
} // namespace telva

#endif
