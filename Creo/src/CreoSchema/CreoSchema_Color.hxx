#ifndef _CreoSchema_Color_HeaderFile
#define _CreoSchema_Color_HeaderFile

#include <CreoSchema_Entity.hxx>
#include <array>
#include <boost/optional.hpp>

namespace telva {
namespace internal {

//! An entry of the colour table.
class CreoSchema_Color : public CreoSchema_Entity
{
public:
  CreoSchema_Color();
  ~CreoSchema_Color() override;

  void Accept(CreoBase_EntityVisitor& theVisitor) override;

  //! Ambient reflection coefficient.
  double ambient;
  //! Diffuse reflection coefficient.
  double diffuse;
  //! Specular reflection coefficient.
  double specular;
  //! Shininess coefficient.
  double spec_coef;
  //! Transparency.
  double transmission;
  double reflection;
  //! Red, green and blue; no value when the entry has none.
  boost::optional<std::array<double, 3>> color_rgb;
  //! Highlight red, green and blue; no value when the entry has none.
  boost::optional<std::array<double, 3>> highlight;
};

} // namespace internal
} // namespace telva

#endif
