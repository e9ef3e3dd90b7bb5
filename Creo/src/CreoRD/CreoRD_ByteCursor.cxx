/*
 * Builds cursors over one payload and turns every failed check into CreoRD_InvalidSource, with a
 * message ending in the hex offset of the current position. Both constructors add the payload's
 * length to the budget in use, whether that is the cursor's own or a shared one. Each Charge
 * method asks that budget and fails when it refuses.
 */
#include <CreoRD_ByteCursor.hxx>

#include <CreoBase_Texts.hxx>
#include <CreoRD_InvalidSource.hxx>

#include <sstream>

namespace telva {
namespace internal {

CreoRD_ByteCursor::CreoRD_ByteCursor(const std::uint8_t* theBegin, const std::uint8_t* theEnd)
  : myBegin(theBegin), myPosition(theBegin), myEnd(theEnd), myOwnBudget(0), myBudget(&myOwnBudget)
{
  // myBudget already points at myOwnBudget here, since myOwnBudget is declared before myBudget and
  // is constructed first.
  myBudget->AddPayload(Remaining());
}

CreoRD_ByteCursor::CreoRD_ByteCursor(const std::uint8_t* theBegin, const std::uint8_t* theEnd,
                                     CreoRD_DecodeBudget& theBudget)
  : myBegin(theBegin), myPosition(theBegin), myEnd(theEnd), myOwnBudget(0), myBudget(&theBudget)
{
  myBudget->AddPayload(Remaining());
}

void CreoRD_ByteCursor::ChargeElements(std::size_t theCount)
{
  if (!myBudget->TakeElements(theCount)) {
    std::ostringstream aText;
    // The text is built here rather than through Fail because the message places the requested
    // count between two fixed parts.
    aText << CreoBase_Texts::ArrayOverBudget << theCount << CreoBase_Texts::ArrayOverBudgetEnd
          << CreoBase_Texts::AtOffset << std::hex << Offset();
    ThrowInvalidSource(aText.str());
  }
}

void CreoRD_ByteCursor::ChargeEntry()
{
  if (!myBudget->TakeElements(1)) {
    Fail(CreoBase_Texts::EntriesOverBudget);
  }
}

void CreoRD_ByteCursor::ChargeText(std::size_t theLength, std::size_t theCopies)
{
  if (!myBudget->TakeText(theLength, theCopies)) {
    Fail(CreoBase_Texts::TextOverBudget);
  }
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
  // std::dec is restored after the hex offset so the wanted and remaining byte counts print in
  // decimal.
  aText << CreoBase_Texts::PayloadEnd << CreoBase_Texts::AtOffset << std::hex << Offset() << std::dec << " ("
        << theWanted << CreoBase_Texts::PayloadEndWanted << Remaining() << CreoBase_Texts::PayloadEndLeft;
  ThrowInvalidSource(aText.str());
}

} // namespace internal
} // namespace telva
