/*
 * Guards walks along non-owned references with per-thread state: the targets entered so far, their
 * count, and a follow budget. Accept tests the target, pushes it, walks it and pops it; Depth
 * reports the count.
 */
#include <NXSchema_ReferenceWalk.hxx>

#include <NXBase_EntityVisitor.hxx>
#include <NXSchema_BaseEntity.hxx>

namespace telva {
namespace internal {

namespace {

//! The reference path of the walks of this thread; a walk runs on one thread.
struct Path
{
  const NXSchema_BaseEntity* objects[NXSchema_ReferenceWalk::THE_MAX_DEPTH];
  int depth = 0;
  long followsLeft = 0;
};

thread_local Path THE_PATH;

} // namespace

void NXSchema_ReferenceWalk::Accept(NXSchema_BaseEntity* theTarget, NXBase_EntityVisitor& theVisitor)
{
  Path& aPath = THE_PATH;
  if (!theTarget || aPath.depth >= THE_MAX_DEPTH || !theVisitor.VisitReference(*theTarget)) {
    return;
  }
  for (int i = 0; i < aPath.depth; ++i) {
    if (aPath.objects[i] == theTarget) {
      return;
    }
  }
  // Depth 0 starts an outermost reference and refills the budget; each followed reference, this
  // one included, spends one.
  if (aPath.depth == 0) {
    aPath.followsLeft = THE_MAX_FOLLOWS;
  } else if (aPath.followsLeft <= 0) {
    return;
  }
  --aPath.followsLeft;
  // Its destructor pops the path, so depth is restored even if the target's Accept throws.
  struct Step
  {
    Path& path;
    ~Step() { --path.depth; }
  } aStep{aPath};
  aPath.objects[aPath.depth++] = theTarget;
  theTarget->Accept(theVisitor);
}

int NXSchema_ReferenceWalk::Depth()
{
  return THE_PATH.depth;
}

} // namespace internal
} // namespace telva
