/*
 * Tests whether a 2D transformation leaves points in place, within the library's tolerances.
 */
#include <telva/Algo_Transform.hxx>

#include <Precision.hxx>
#include <gp_Mat2d.hxx>

#include <cmath>

namespace telva {
namespace internal {

//==============================================================================
bool Algo_Transform::IsIdentity(const gp_Trsf2d& theTransform)
{
  const gp_Mat2d aMatrix = theTransform.VectorialPart();
  const double aScale = theTransform.ScaleFactor();
  for (int aRow = 1; aRow <= 2; ++aRow) {
    for (int aCol = 1; aCol <= 2; ++aCol) {
      const double anExpected = aRow == aCol ? 1.0 : 0.0;
      // Matrix entries are compared to the identity within the angular tolerance.
      if (std::abs(aMatrix(aRow, aCol) * aScale - anExpected) > Precision::Angular()) {
        return false;
      }
    }
  }
  // The translation is a length, so it is held to the linear tolerance instead.
  return theTransform.TranslationPart().Modulus() <= Precision::Confusion();
}

} // namespace internal
} // namespace telva
