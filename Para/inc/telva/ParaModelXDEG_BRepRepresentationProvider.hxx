#ifndef _ParaModelXDEG_BRepRepresentationProvider_HeaderFile
#define _ParaModelXDEG_BRepRepresentationProvider_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/Base_UTF16String.hxx>
#include <telva/ModelData_AppearanceRepository.hxx>
#include <telva/ModelData_BRepRepresentation.hxx>
#include <telva/ParaBase_BODY.hxx>
#include <telva/ParaBase_Model.hxx>
#include <telva/ParaModelXDEG_SubshapeContext.hxx>
#include <telva/Para_ReaderParameters.hxx>

#include <memory>
#include <vector>

namespace telva {
namespace internal {

class Base_RWInfo;

//! Converts Parasolid bodies into a B-rep representation through the core's geometry generator: one
//! generator pass per body, in which the body and each of its faces and edges is one paste.
class TELVA_EXPORT ParaModelXDEG_BRepRepresentationProvider
{
public:
  //! Adds one solid per body of theBodies (in order) to theRepresentation, then lets theContext (when given)
  //! resolve sub-shapes. A body whose geometry cannot be built adds nothing and is logged at level 4 and,
  //! when theInfo is given, recorded there as a fail message; the others still convert. The status is polled
  //! between bodies. theName is the context of the passes' messages.
  static void Feed(const std::shared_ptr<ParaBase_Model>& theModel, const std::vector<BODY*>& theBodies,
                   const Base_UTF16String& theName, const Para_ReaderParameters& theParameters,
                   const std::shared_ptr<ParaModelXDEG_SubshapeContext>& theContext,
                   const std::shared_ptr<Base_RWInfo>& theInfo, Base_ProgressStatus& theStatus,
                   ModelData_BRepRepresentation& theRepresentation,
                   ModelData_AppearanceRepository& theAppearances);
};

} // namespace internal
} // namespace telva

#endif
