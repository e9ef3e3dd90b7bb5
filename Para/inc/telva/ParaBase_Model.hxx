#ifndef _ParaBase_Model_HeaderFile
#define _ParaBase_Model_HeaderFile

#include <telva/ParaBase_Entity.hxx>

#include <vector>

namespace telva {
namespace internal {

//! What a Parasolid stream held: its entities in index order.
class TELVA_EXPORT ParaBase_Model
{
public:
  ParaBase_Model();
  ~ParaBase_Model();
  ParaBase_Model(const ParaBase_Model&) = delete;
  ParaBase_Model& operator=(const ParaBase_Model&) = delete;

  const std::vector<boost::intrusive_ptr<ParaBase_Entity>>& Entities() const { return myEntities; }
  //! Appends theEntity; its index must be the current number of entities.
  void Add(const boost::intrusive_ptr<ParaBase_Entity>& theEntity) { myEntities.push_back(theEntity); }
  int NextIndex() const { return static_cast<int>(myEntities.size()); }

private:
  std::vector<boost::intrusive_ptr<ParaBase_Entity>> myEntities;
};

} // namespace internal
} // namespace telva

#endif
