/*
 * Keeps three shrinking allowances for decoding one file. Elements and copied text start at fixed
 * minimums and grow with each payload through AddPayload, while decompressed output is fixed at
 * construction. Each Take method checks before it subtracts, so a refused request leaves its
 * allowance unchanged.
 */
#include <CreoRD_DecodeBudget.hxx>

#include <limits>

namespace telva {
namespace internal {

namespace {

// Returns theValue plus theSize times thePerByte, or the maximum size_t when that would overflow;
// thePerByte must be nonzero. Dividing the headroom avoids overflowing the product: with theValue
// = max - 10 and thePerByte 8, the headroom gives 10 / 8 = 1, so theSize 2 saturates.
std::size_t SaturatedAdd(std::size_t theValue, std::size_t theSize, std::size_t thePerByte)
{
  const std::size_t aMax = std::numeric_limits<std::size_t>::max();
  if (theSize > (aMax - theValue) / thePerByte) {
    return aMax;
  }
  return theValue + theSize * thePerByte;
}

} // namespace

//==============================================================================
CreoRD_DecodeBudget::CreoRD_DecodeBudget(std::uint64_t theOutput)
  : myElements(THE_MIN_ELEMENTS),
    myText(THE_MIN_TEXT),
    myOutput(theOutput)
{
}

//==============================================================================
void CreoRD_DecodeBudget::AddPayload(std::size_t theSize)
{
  myElements = SaturatedAdd(myElements, theSize, THE_ELEMENTS_PER_BYTE);
  myText = SaturatedAdd(myText, theSize, THE_TEXT_BYTES_PER_BYTE);
}

//==============================================================================
bool CreoRD_DecodeBudget::TakeElements(std::size_t theCount)
{
  if (theCount > myElements) {
    return false;
  }
  myElements -= theCount;
  return true;
}

//==============================================================================
bool CreoRD_DecodeBudget::TakeText(std::size_t theLength, std::size_t theCopies)
{
  // Dividing instead of multiplying keeps theLength * theCopies from overflowing. With 100 bytes
  // left and 3 copies, a length of 33 takes 99 bytes and 34 is refused; zero copies always succeed
  // and take nothing.
  if (theCopies != 0 && theLength > myText / theCopies) {
    return false;
  }
  myText -= theLength * theCopies;
  return true;
}

//==============================================================================
bool CreoRD_DecodeBudget::TakeOutput(std::uint64_t theSize)
{
  if (theSize > myOutput) {
    return false;
  }
  myOutput -= theSize;
  return true;
}

} // namespace internal
} // namespace telva
