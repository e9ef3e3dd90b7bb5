#ifndef _ModelData_Transformation_HeaderFile
#define _ModelData_Transformation_HeaderFile

#include <telva/Base_Macros.hxx>

#include <gp_Mat.hxx>
#include <gp_Trsf.hxx>
#include <gp_XYZ.hxx>

namespace telva {

//! A placement given as a 3x3 linear part (rotation, possibly scaled or mirrored) and a translation, as
//! files store it; it becomes a gp_Trsf for the document.
class TELVA_EXPORT ModelData_Transformation
{
public:
  //! The identity.
  ModelData_Transformation() noexcept : myRotation(1, 0, 0, 0, 1, 0, 0, 0, 1) {}
  explicit ModelData_Transformation(const gp_Trsf& theTrsf);

  //! Sets the linear part row by row.
  void SetRotationPart(double theA11, double theA12, double theA13,
                       double theA21, double theA22, double theA23,
                       double theA31, double theA32, double theA33) noexcept;
  //! The linear part.
  const gp_Mat& RotationPart() const noexcept { return myRotation; }

  //! The translation.
  void SetTranslationPart(const gp_XYZ& theTranslation) noexcept { myTranslation = theTranslation; }
  const gp_XYZ& TranslationPart() const noexcept { return myTranslation; }

  //! The transformation as a gp_Trsf. Throws Base_Exception when a value is not finite, or the linear part
  //! is singular or not a rotation with a uniform scale, which no placement can be.
  gp_Trsf Trsf() const;
  operator gp_Trsf() const { return Trsf(); }

private:
  gp_Mat myRotation;
  gp_XYZ myTranslation;
};

} // namespace telva

#endif
