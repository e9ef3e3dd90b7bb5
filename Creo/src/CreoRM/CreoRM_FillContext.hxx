#ifndef _CreoRM_FillContext_HeaderFile
#define _CreoRM_FillContext_HeaderFile

#include <CreoRD_SectionEntriesDecoder.hxx>
#include <CreoSchema_CompoundEntity.hxx>

#include <cstdint>

namespace telva {
namespace internal {

class CreoBase_Model;

//! What every Fill of one model build receives: the model being built, for references by id, and
//! the nesting depth of the Fill calls under way.
class CreoRM_FillContext
{
public:
  //! Nested entities deeper than this are a format error. The decoder's bound: a nested Fill is one
  //! open entity of the decoded tree, so whatever the decoder accepts builds.
  static constexpr int THE_MAX_NESTING = static_cast<int>(THE_MAX_ENTITY_DEPTH);

  explicit CreoRM_FillContext(CreoBase_Model& theModel);

  CreoBase_Model& Model() const { return *myModel; }

  //! Counts one level of nested Fill for its lifetime; raises CreoRD_InvalidSource past the bound.
  class NestingGuard
  {
  public:
    explicit NestingGuard(const CreoRM_FillContext& theContext);
    ~NestingGuard();

    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

  private:
    const CreoRM_FillContext& myContext;
  };

  int NestingDepth() const { return myDepth; }

private:
  CreoBase_Model* myModel;
  mutable int myDepth;
};

//! The entity (plain or compound) under theId, or null; ids of 0 or less name nothing.
boost::intrusive_ptr<CreoSchema_Entity> FindEntityById(const CreoRM_FillContext& theContext, std::int32_t theId);

//! The entity of class T that theId names: in a compound its first member that is a T. An entity of
//! another class does not qualify, so a reference never yields a wrongly typed entity. Non-owning.
template <typename T>
T* ResolveEntityReference(const CreoRM_FillContext& theContext, std::int32_t theId)
{
  const boost::intrusive_ptr<CreoSchema_Entity> anEntity = FindEntityById(theContext, theId);
  if (!anEntity) {
    return nullptr;
  }
  if (const auto* aCompound = dynamic_cast<const CreoSchema_CompoundEntity*>(anEntity.get())) {
    return aCompound->FirstMemberOf<T>();
  }
  return dynamic_cast<T*>(anEntity.get());
}

} // namespace internal
} // namespace telva

#endif
