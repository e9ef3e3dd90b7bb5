#include <telva/ModelData_Transformation.hxx>

#include <telva/Base_Exception.hxx>

#include <Standard_Failure.hxx>
#include <gp.hxx>

#include <cmath>

namespace telva {

ModelData_Transformation::ModelData_Transformation(const gp_Trsf& theTrsf)
  : myRotation(theTrsf.VectorialPart()), myTranslation(theTrsf.TranslationPart())
{
}

void ModelData_Transformation::SetRotationPart(double theA11, double theA12, double theA13,
                                               double theA21, double theA22, double theA23,
                                               double theA31, double theA32, double theA33) noexcept
{
  myRotation.SetRows(gp_XYZ(theA11, theA12, theA13), gp_XYZ(theA21, theA22, theA23), gp_XYZ(theA31, theA32, theA33));
}

gp_Trsf ModelData_Transformation::Trsf() const
{
  for (int aRow = 1; aRow <= 3; ++aRow) {
    for (int aCol = 1; aCol <= 3; ++aCol) {
      if (!std::isfinite(myRotation.Value(aRow, aCol))) {
        throw Base_Exception("transformation with a value that is not finite");
      }
    }
    if (!std::isfinite(myTranslation.Coord(aRow))) {
      throw Base_Exception("transformation with a value that is not finite");
    }
  }
  // gp_Trsf takes the cube root of the determinant as its scale; a singular part has none.
  if (std::abs(myRotation.Determinant()) < gp::Resolution()) {
    throw Base_Exception("transformation with a singular rotation part");
  }
  gp_Trsf aTrsf;
  try {
    aTrsf.SetValues(myRotation.Value(1, 1), myRotation.Value(1, 2), myRotation.Value(1, 3), myTranslation.X(),
                    myRotation.Value(2, 1), myRotation.Value(2, 2), myRotation.Value(2, 3), myTranslation.Y(),
                    myRotation.Value(3, 1), myRotation.Value(3, 2), myRotation.Value(3, 3), myTranslation.Z());
  } catch (const Standard_Failure&) {
    // gp_Trsf holds only rotations with a uniform scale (and mirrors); a shear or an uneven scale is no placement.
    throw Base_Exception("transformation that is not a rotation with a uniform scale");
  }
  return aTrsf;
}

} // namespace telva
