#ifndef _ModelData_Color_HeaderFile
#define _ModelData_Color_HeaderFile

#include <telva/Base_Macros.hxx>

namespace telva {

//! An RGBA colour, components 0 to 3 = red, green, blue, alpha. Values are kept as given, not clamped.
class TELVA_EXPORT ModelData_Color
{
public:
  //! Opaque black.
  ModelData_Color() noexcept : myValues{0.0f, 0.0f, 0.0f, 1.0f} {}
  ModelData_Color(float theRed, float theGreen, float theBlue, float theAlpha = 1.0f) noexcept
      : myValues{theRed, theGreen, theBlue, theAlpha}
  {
  }

  //! Component theIndex (0 to 3); throws std::out_of_range otherwise.
  float Value(int theIndex) const;
  //! Sets component theIndex (0 to 3); throws std::out_of_range otherwise.
  void SetValue(int theIndex, float theValue);

  //! Components by name.
  float R() const noexcept { return myValues[0]; }
  float G() const noexcept { return myValues[1]; }
  float B() const noexcept { return myValues[2]; }
  float A() const noexcept { return myValues[3]; }

  friend bool operator==(const ModelData_Color& theLeft, const ModelData_Color& theRight) noexcept
  {
    return theLeft.myValues[0] == theRight.myValues[0] && theLeft.myValues[1] == theRight.myValues[1]
           && theLeft.myValues[2] == theRight.myValues[2] && theLeft.myValues[3] == theRight.myValues[3];
  }
  friend bool operator!=(const ModelData_Color& theLeft, const ModelData_Color& theRight) noexcept
  {
    return !(theLeft == theRight);
  }

private:
  float myValues[4];
};

} // namespace telva

#endif
