#ifndef _ModelData_ModelDumper_HeaderFile
#define _ModelData_ModelDumper_HeaderFile

#include <telva/ModelData_BRepRepresentation.hxx>
#include <telva/ModelData_Model.hxx>

#include <Bnd_Box.hxx>

#include <functional>
#include <iosfwd>
#include <string>

namespace telva {

//! Stable, line-oriented text of a document, for telva-inspect and tests. One line per element, indented
//! two spaces per level:
//!   model name="<name>" roots=<n>
//!   assembly #<id> name="<name>" children=<n> [appearance=...]
//!   instance #<id> name="<name>" trsf=(<3x4 matrix, row by row>) [appearance=...]
//!   part #<id> name="<name>" [appearance=...]
//!     brep shapes=<n> solids=<n> shells=<n> faces=<n> volume=<v> bbox=(<xmin,ymin,zmin,xmax,ymax,zmax>|void)
//!       <solid|shell|face|edge> <index> appearance=...
//!     poly level=<i> shapes=<n> triangles=<n>
//!       shape <index> triangles=<n> [appearance=...]
//! Ids number the distinct elements in the order they are met; an element met again prints one line
//! ending in "repeated". Appearances print as color(r,g,b,a) or material(ambient=(..),diffuse=(..),
//! specular=(..),emission=(..),shininess=s). Names are quoted with \", \\ and \xHH escapes. Sub-shape
//! indices count from 1 per kind, in exploration order. Dumping feeds the representations.
class TELVA_EXPORT ModelData_ModelDumper
{
public:
  //! Writes the text of theModel to theOut / returns it.
  static void Dump(const ModelData_Model& theModel, std::ostream& theOut);
  static std::string Dump(const ModelData_Model& theModel);

  //! Gives the volume of a B-rep's solids and the box of its shapes, for a caller that measures them anyway.
  using BRepFigures = std::function<void(const ModelData_BRepRepresentation& theRepresentation, double& theVolume,
                                         Bnd_Box& theBox)>;
  //! As Dump, with the B-rep lines' volume and box taken from theFigures instead of measured again.
  static void Dump(const ModelData_Model& theModel, std::ostream& theOut, const BRepFigures& theFigures);
};

} // namespace telva

#endif
