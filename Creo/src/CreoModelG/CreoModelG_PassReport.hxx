#ifndef _CreoModelG_PassReport_HeaderFile
#define _CreoModelG_PassReport_HeaderFile

#include <telva/Base_GeneratorImplV2.hxx>

#include <TopoDS_Compound.hxx>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace telva {
namespace internal {

class CreoBase_Model;
class CreoSchema_Surface;

//! One generator pass over every face reached from a part's solid chain (or its bodies' chains) and
//! its free quilts, with what it gave: per primitive class the faces converted and failed, the edges
//! built and shared by two faces, the messages, the total area. For diagnostics and measurements.
class CreoModelG_PassReport
{
public:
  struct ClassTally
  {
    std::size_t Faces = 0, Converted = 0, Failed = 0, Edges = 0, Shared = 0;
    //! Largest distance between an edge's 3D curve and its pcurve on a face of the class, in mm:
    //! how well neighbouring faces agree on their common edges.
    double MaxGap = 0.0;
  };

  //! Faces by id.
  typedef std::map<std::int32_t, CreoSchema_Surface*> SurfaceMap;

  //! Converts the given faces of theModel in one pass, as model generation selects and scales them (its
  //! solid chains and sheet faces, its length factor theUnitCoef); lengths in millimetres.
  CreoModelG_PassReport(const CreoBase_Model& theModel, double theUnitCoef, const SurfaceMap& theSolidFaces,
                   const SurfaceMap& theSheetFaces);

  //! The pass over the faces model generation takes from theModel (its solid chains and sheet faces),
  //! scaled by its length factor.
  static CreoModelG_PassReport OfModel(const CreoBase_Model& theModel);

  //! Millimetres per model length unit.
  double UnitCoef;
  std::size_t SolidFaces = 0, SheetFaces = 0, Converted = 0, Edges = 0, Shared = 0;
  //! Sum of the converted faces' areas, in square millimetres.
  double Area = 0.0;
  //! The part of Area on faces of the solid chains (the rest lies on free quilts).
  double SolidArea = 0.0;
  std::map<std::string, ClassTally> Tallies;
  //! Ids and primitive classes of the faces that failed.
  std::vector<std::pair<std::uint64_t, std::string>> FailedFaces;
  std::vector<Base_GeneratorImplV2::Message> Messages;
  //! Every converted face.
  TopoDS_Compound Shape;
  //! The converted faces of the solid chains only.
  TopoDS_Compound SolidShape;
};

} // namespace internal
} // namespace telva

#endif
