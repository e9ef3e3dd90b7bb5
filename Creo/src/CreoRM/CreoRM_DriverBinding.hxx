#ifndef _CreoRM_DriverBinding_HeaderFile
#define _CreoRM_DriverBinding_HeaderFile

#include <CreoSchema_Entity.hxx>

#include <memory>

namespace telva {
namespace internal {

class CreoBase_Model;
class CreoRD_SingleEntityEntry;
class CreoRM_BaseDriver;
class CreoRM_FillContext;

//! One entry bound to its driver for the two passes of a model build.
class CreoRM_DriverBinding
{
public:
  CreoRM_DriverBinding(const CreoRD_SingleEntityEntry& theEntry, const std::shared_ptr<CreoRM_BaseDriver>& theDriver);

  //! First pass: the driver's Read; keeps the entity it returns (possibly null).
  void Read(CreoBase_Model& theModel);

  //! Second pass: the driver's Fill of the kept entity; nothing when there is none.
  void Fill(const CreoRM_FillContext& theContext);

  const CreoRD_SingleEntityEntry& Entry() const { return *myEntry; }
  const std::shared_ptr<CreoRM_BaseDriver>& Driver() const { return myDriver; }
  const boost::intrusive_ptr<CreoSchema_Entity>& Entity() const { return myEntity; }

private:
  const CreoRD_SingleEntityEntry* myEntry;
  std::shared_ptr<CreoRM_BaseDriver> myDriver;
  boost::intrusive_ptr<CreoSchema_Entity> myEntity;
};

} // namespace internal
} // namespace telva

#endif
