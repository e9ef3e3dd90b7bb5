/*
 * Builds a generator that owns a Base_GeneratorImplV2 and keeps the healing flag, tolerance, angle
 * factor, message info and context it is given. The unit factor starts at 1. Create returns a new
 * generator in a shared_ptr, and tr wraps a text in a Message_Msg.
 */
#include <telva/Base_GeneratorV2.hxx>

namespace telva {
namespace internal {

//==============================================================================
Base_GeneratorV2::Base_GeneratorV2(bool theHealing, double theTolerance, double theAngleCoef,
                                   const std::shared_ptr<Base_RWInfo>& theInfo,
                                   const std::shared_ptr<Base_GeneratorContext>& theContext)
  : myImpl(new Base_GeneratorImplV2()),
    myUnitCoef(1.0),
    myAngleCoef(theAngleCoef),
    myTolerance(theTolerance),
    myHealing(theHealing),
    myInfo(theInfo),
    myContext(theContext)
{
}

//==============================================================================
Base_GeneratorV2::~Base_GeneratorV2() = default;

//==============================================================================
std::shared_ptr<Base_GeneratorV2> Base_GeneratorV2::Create(bool theHealing, double theTolerance, double theAngleCoef,
                                                           const std::shared_ptr<Base_RWInfo>& theInfo,
                                                           const std::shared_ptr<Base_GeneratorContext>& theContext)
{
  // Calling new inside a member still works when the constructor is not public, which make_shared
  // would not.
  return std::shared_ptr<Base_GeneratorV2>(
    new Base_GeneratorV2(theHealing, theTolerance, theAngleCoef, theInfo, theContext));
}

//==============================================================================
Message_Msg Base_GeneratorV2::tr(const char* theText)
{
  Message_Msg aMessage;
  // The text is set as given; no translation lookup is made.
  aMessage.Set(TCollection_ExtendedString(theText));
  return aMessage;
}

} // namespace internal
} // namespace telva
