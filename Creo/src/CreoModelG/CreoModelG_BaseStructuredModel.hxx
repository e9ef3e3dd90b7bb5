#ifndef _CreoModelG_BaseStructuredModel_HeaderFile
#define _CreoModelG_BaseStructuredModel_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <memory>

namespace telva {
namespace internal {

//! One Creo file after the structured-model build, registered under its file key.
class CreoModelG_BaseStructuredModel : public std::enable_shared_from_this<CreoModelG_BaseStructuredModel>
{
public:
  virtual ~CreoModelG_BaseStructuredModel();

  //! The file key of the file.
  telva_string Name;
};

} // namespace internal
} // namespace telva

#endif
