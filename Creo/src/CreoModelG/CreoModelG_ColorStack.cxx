/*
 * Turns the colour keys pushed along the walk into an element's appearance. An empty stack gives a
 * null appearance, and so does a top key equal to the one below it. Otherwise the top key is
 * looked up in the appearance cache the stack points to, and that cache must outlive the stack.
 */
#include <CreoModelG_ColorStack.hxx>

namespace telva {
namespace internal {

//==============================================================================
ModelData_Appearance CreoModelG_ColorStack::StackAppearance() const
{
  if (myKeys.empty()) {
    return ModelData_Appearance();
  }
  if (myKeys.size() > 1 && TopTwoKeysEqual()) {
    return ModelData_Appearance();
  }
  return TopAppearance();
}

//==============================================================================
ModelData_Appearance CreoModelG_ColorStack::TopAppearance() const
{
  return myKeys.empty() ? ModelData_Appearance() : myCache->AppearanceForColor(myKeys.back());
}

//==============================================================================
bool CreoModelG_ColorStack::TopTwoKeysEqual() const
{
  return myKeys.size() >= 2 && SameColorKey(myKeys[myKeys.size() - 1], myKeys[myKeys.size() - 2]);
}

} // namespace internal
} // namespace telva
