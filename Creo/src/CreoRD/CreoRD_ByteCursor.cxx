#include <CreoRD_ByteCursor.hxx>

#include <CreoBase_Texts.hxx>
#include <CreoRD_InvalidSource.hxx>

#include <sstream>

namespace telva {
namespace internal {

CreoRD_ByteCursor::CreoRD_ByteCursor(const std::uint8_t* theBegin, const std::uint8_t* theEnd)
  : myBegin(theBegin), myPosition(theBegin), myEnd(theEnd), myElementBudget(THE_MIN_ELEMENT_BUDGET),
    myTextBudget(THE_MIN_TEXT_BUDGET)
{
  const std::size_t aSize = static_cast<std::size_t>(theEnd - theBegin);
  myElementBudget += aSize * THE_ELEMENTS_PER_BYTE;
  myTextBudget += aSize * THE_TEXT_BYTES_PER_BYTE;
}

void CreoRD_ByteCursor::ChargeElements(std::size_t theCount)
{
  if (theCount > myElementBudget) {
    std::ostringstream aText;
    aText << CreoBase_Texts::ArrayOverBudget << theCount << CreoBase_Texts::ArrayOverBudgetEnd
          << CreoBase_Texts::AtOffset << std::hex << Offset();
    ThrowInvalidSource(aText.str());
  }
  myElementBudget -= theCount;
}

void CreoRD_ByteCursor::ChargeText(std::size_t theLength, std::size_t theCopies)
{
  if (theCopies != 0 && theLength > myTextBudget / theCopies) {
    Fail(CreoBase_Texts::TextOverBudget);
  }
  myTextBudget -= theLength * theCopies;
}

void CreoRD_ByteCursor::Fail(const char* theMessage) const
{
  std::ostringstream aText;
  aText << theMessage << CreoBase_Texts::AtOffset << std::hex << Offset();
  ThrowInvalidSource(aText.str());
}

void CreoRD_ByteCursor::ThrowPastEnd(std::size_t theWanted) const
{
  std::ostringstream aText;
  aText << CreoBase_Texts::PayloadEnd << CreoBase_Texts::AtOffset << std::hex << Offset() << std::dec << " ("
        << theWanted << CreoBase_Texts::PayloadEndWanted << Remaining() << CreoBase_Texts::PayloadEndLeft;
  ThrowInvalidSource(aText.str());
}

} // namespace internal
} // namespace telva
