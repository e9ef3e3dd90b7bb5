#ifndef _CreoRM_DriverRegistry_HeaderFile
#define _CreoRM_DriverRegistry_HeaderFile

#include <telva/Base_Allocator.hxx>

#include <boost/functional/hash.hpp>

#include <memory>
#include <string>
#include <unordered_map>

namespace telva {
namespace internal {

class CreoRM_BaseDriver;

//! Entity drivers by registry key.
typedef std::unordered_map<std::string,
                           std::shared_ptr<CreoRM_BaseDriver>,
                           boost::hash<std::string>,
                           std::equal_to<std::string>,
                           telva::Base_Allocator<std::pair<const std::string, std::shared_ptr<CreoRM_BaseDriver>>>>
  CreoRM_DriverRegistry;

//! The registry key in an entry name: "name[3]" gives "name", "field(key)" gives "key"; any other
//! name stays as it is.
std::string NormalizeFieldName(const std::string& theName);

//! Enters the driver of every registry key.
void BuildEntityDriverRegistry(CreoRM_DriverRegistry& theRegistry);

//! The driver of the normalised theName, or null. The registry is built on first use.
std::shared_ptr<CreoRM_BaseDriver> FindDriver(const std::string& theName);

//! The same for an entry name.
std::shared_ptr<CreoRM_BaseDriver> FindDriver(const telva_string& theName);

} // namespace internal
} // namespace telva

#endif
