#ifndef _NXRM_DriverRegistry_HeaderFile
#define _NXRM_DriverRegistry_HeaderFile

#include <telva/NXRM_BaseDriver.hxx>

#include <boost/functional/hash.hpp>

#include <cstddef>
#include <functional>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace telva {
namespace internal {

//! The process-wide map from driver key (NX class name, blank, class version) to driver. It owns its drivers.
class NXRM_DriverRegistry
{
public:
  //! A class-version range of a key-table row; empty when First > Last.
  struct VersionRange
  {
    int First;
    int Last;
  };

  //! One row of the key table: a schema class, its NX class name and the class versions it is read at.
  //! Rows whose class is not built yet have no adder and contribute no driver.
  struct TableRow
  {
    const char* SchemaClass;
    const char* NXName;
    VersionRange Versions[2];
    void (*AddDrivers)(NXRM_DriverRegistry& theRegistry, const TableRow& theRow);
  };

  //! A class version of a newer NX release than the key table knows, read by the driver of the class's
  //! highest listed version: added only where the real files of that release show that driver reading every
  //! object of the version exactly to its end. A version that driver does not read has a layout of its own,
  //! derived from those files, and a driver of its own version.
  struct NewerRow
  {
    const char* SchemaClass;
    const char* NXName;
    int Version;
    int DriverVersion; //!< the listed version whose driver reads it, or Version for a layout of its own
    const char* Release; //!< the NX release whose files carry it
    std::unique_ptr<NXRM_BaseDriver> (*MakeDriver)();
  };

  typedef std::unordered_map<telva_string, std::unique_ptr<NXRM_BaseDriver>, boost::hash<telva_string>,
                             std::equal_to<telva_string>,
                             Base_Allocator<std::pair<const telva_string, std::unique_ptr<NXRM_BaseDriver>>>>
    Map;

  NXRM_DriverRegistry() = default;
  NXRM_DriverRegistry(const NXRM_DriverRegistry&) = delete;
  NXRM_DriverRegistry& operator=(const NXRM_DriverRegistry&) = delete;

  //! The driver under the key, or null.
  const NXRM_BaseDriver* Find(const telva_string& theKey) const;

  //! Inserts the driver under the key; when the key is taken the present driver stays and this one is freed.
  bool Add(const telva_string& theKey, std::unique_ptr<NXRM_BaseDriver> theDriver);

  //! True when some version of the class (its key without the version) has a driver.
  bool HasClass(const telva_string& theClassName) const;

  std::size_t Size() const { return myMap.size(); }
  const Map& Drivers() const { return myMap; }

  //! The key table, in fill order.
  static const TableRow* KeyTable(std::size_t& theSize);
  //! The versions of newer releases, added after the key table.
  static const NewerRow* NewerTable(std::size_t& theSize);

private:
  Map myMap;
  std::unordered_set<telva_string, boost::hash<telva_string>> myClassNames;
};

//! The registry, built on first use under the guard of a function-local static.
const NXRM_DriverRegistry& GetDriverRegistry();

//! Fills an empty registry with the drivers of every key-table row that has them, in table order.
void BuildDriverRegistry(NXRM_DriverRegistry& theRegistry);

} // namespace internal
} // namespace telva

#endif
