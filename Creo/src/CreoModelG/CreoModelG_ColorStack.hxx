#ifndef _CreoModelG_ColorStack_HeaderFile
#define _CreoModelG_ColorStack_HeaderFile

#include <CreoModelG_AppearanceCache.hxx>

#include <deque>

namespace telva {
namespace internal {

//! The colour keys along the current path of the converter's walk, outermost first.
class CreoModelG_ColorStack
{
public:
  explicit CreoModelG_ColorStack(CreoModelG_AppearanceCache& theCache) : myCache(&theCache) {}

  void Push(const CreoModelG_ColorPair& theKey) { myKeys.push_back(theKey); }
  void Pop()
  {
    if (!myKeys.empty()) {
      myKeys.pop_back();
    }
  }
  std::size_t Size() const { return myKeys.size(); }

  //! The appearance an element at the top receives: the top key's, unless it equals the key below (the
  //! element then inherits and receives nothing of its own); null for an empty stack.
  ModelData_Appearance StackAppearance() const;
  //! The appearance of the top key; null for an empty stack.
  ModelData_Appearance TopAppearance() const;
  //! Whether the two topmost keys are equal.
  bool TopTwoKeysEqual() const;

private:
  CreoModelG_AppearanceCache* myCache;
  std::deque<CreoModelG_ColorPair> myKeys;
};

} // namespace internal
} // namespace telva

#endif
