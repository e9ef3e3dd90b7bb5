/*
 * Keeps the model that one build fills, plus a nesting depth that guards raise and lower even
 * though Fill receives the context as const. Also looks up entities by id.
 */
#include <CreoRM_FillContext.hxx>

#include <CreoBase_Model.hxx>
#include <CreoBase_Texts.hxx>
#include <CreoRD_InvalidSource.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoRM_FillContext::CreoRM_FillContext(CreoBase_Model& theModel)
  : myModel(&theModel),
    myDepth(0)
{
}

//==============================================================================
CreoRM_FillContext::NestingGuard::NestingGuard(const CreoRM_FillContext& theContext)
  : myContext(theContext)
{
  // The bound is checked before counting, so at most THE_MAX_NESTING guards are live at once. A
  // constructor that throws never runs the destructor, so the depth stays correct.
  if (myContext.myDepth >= THE_MAX_NESTING) {
    ThrowInvalidSource(CreoBase_Texts::FillTooDeep);
  }
  ++myContext.myDepth;
}

//==============================================================================
CreoRM_FillContext::NestingGuard::~NestingGuard()
{
  --myContext.myDepth;
}

//==============================================================================
boost::intrusive_ptr<CreoSchema_Entity> FindEntityById(const CreoRM_FillContext& theContext, std::int32_t theId)
{
  // Ids of 0 or less return before the cast, so -1 never becomes a huge unsigned id.
  if (theId <= 0) {
    return boost::intrusive_ptr<CreoSchema_Entity>();
  }
  return theContext.Model().FindEntity(static_cast<std::uint64_t>(theId));
}

} // namespace internal
} // namespace telva
