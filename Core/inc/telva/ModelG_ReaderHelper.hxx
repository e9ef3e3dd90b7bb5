#ifndef _ModelG_ReaderHelper_HeaderFile
#define _ModelG_ReaderHelper_HeaderFile

#include <telva/Base_ProgressStatus.hxx>
#include <telva/Base_ReaderParametersImpl.hxx>
#include <telva/ModelData_Model.hxx>

namespace telva {
namespace internal {

//! Steps shared by the readers' transfers.
class TELVA_EXPORT ModelG_ReaderHelper
{
public:
  //! Ends an import into theModel. When theParameters ask for no delayed conversion, every
  //! representation of the document is fed now, each once, in tree order, polling theStatus for a cancel
  //! between representations. Returns false when cancelled.
  static bool FinalizeImport(const ModelData_Model& theModel, const Base_ReaderParametersImpl& theParameters,
                             Base_ProgressStatus& theStatus);
};

} // namespace internal
} // namespace telva

#endif
