#ifndef _CreoRM_ModelBuilder_HeaderFile
#define _CreoRM_ModelBuilder_HeaderFile

#include <CreoRM_DriverBinder.hxx>

#include <memory>

namespace telva {
namespace internal {

class CreoBase_Model;
struct ParsedSections;

//! Every single entity entry of the sections, in pre-order, bound to the driver of its name.
CreoRM_DriverBinder CollectDriverBindings(const ParsedSections& theSections);

//! The parsed model of decoded sections: the first pass creates the entities and enters them by id,
//! the second fills them and resolves their references. Exceptions of the drivers leave it.
std::shared_ptr<CreoBase_Model> BuildModelFromSections(const ParsedSections& theSections);

} // namespace internal
} // namespace telva

#endif
