#ifndef _CreoModelG_PairHashKey_HeaderFile
#define _CreoModelG_PairHashKey_HeaderFile

#include <cstdint>
#include <functional>

namespace telva {
namespace internal {

//! The key under which the converter creates a document element once and shares it: the thing visited (a
//! member, an assembly model or a part model) and the colour context of the occurrence that reaches it.
class CreoModelG_BasePairHashKey
{
public:
  CreoModelG_BasePairHashKey(const void* theElement, std::uint64_t theContextId)
    : Element(theElement), ContextId(theContextId)
  {
  }
  virtual ~CreoModelG_BasePairHashKey() {}

  const void* Element;
  std::uint64_t ContextId;

  bool operator==(const CreoModelG_BasePairHashKey& theOther) const
  {
    return Element == theOther.Element && ContextId == theOther.ContextId;
  }
};

//! The typed key.
template <typename T>
class CreoModelG_PairHashKey : public CreoModelG_BasePairHashKey
{
public:
  CreoModelG_PairHashKey(const T& theElement, std::uint64_t theContextId)
    : CreoModelG_BasePairHashKey(&theElement, theContextId)
  {
  }

  const T& Typed() const { return *static_cast<const T*>(Element); }
};

struct CreoModelG_PairHashKeyHash
{
  std::size_t operator()(const CreoModelG_BasePairHashKey& theKey) const
  {
    return std::hash<const void*>()(theKey.Element) ^ std::hash<std::uint64_t>()(theKey.ContextId);
  }
};

} // namespace internal
} // namespace telva

#endif
