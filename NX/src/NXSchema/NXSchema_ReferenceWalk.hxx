#ifndef _NXSchema_ReferenceWalk_HeaderFile
#define _NXSchema_ReferenceWalk_HeaderFile

#include <NXRM_ParserContext.hxx>

namespace telva {
namespace internal {

class NXBase_EntityVisitor;
class NXSchema_BaseEntity;

//! The step of an Accept walk that follows a reference (an object the walker does not own). References of a
//! file can form cycles and chains as long as the partition, so the step refuses an object that is already
//! being walked through a reference further up, and goes no deeper than THE_MAX_DEPTH references. Paths
//! through objects that refer several times to the next multiply, so below each reference followed at the
//! outermost level at most THE_MAX_FOLLOWS references are followed. Owned sub-objects are walked directly:
//! their depth is bounded when they are read.
class NXSchema_ReferenceWalk
{
public:
  //! The parser's bound on nesting: a walk goes no deeper through references than a read through sub-objects.
  static constexpr int THE_MAX_DEPTH = NXRM_ParserContext::THE_MAX_NESTING;
  static constexpr long THE_MAX_FOLLOWS = 1L << 20;

  //! Accept of theTarget unless it is null, already on the walk's reference path, too deep, or refused by the
  //! visitor's VisitReference.
  static void Accept(NXSchema_BaseEntity* theTarget, NXBase_EntityVisitor& theVisitor);

  //! References being walked on this thread, outermost first.
  static int Depth();
};

} // namespace internal
} // namespace telva

#endif
