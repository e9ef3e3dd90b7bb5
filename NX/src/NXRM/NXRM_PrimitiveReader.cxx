/*
 * Builds the end-of-data error that NXRM_PrimitiveReader raises, naming the bytes a read wanted
 * and the bytes left in its view.
 */
#include <NXRM_PrimitiveReader.hxx>

#include <NXBase_Exception.hxx>

#include <string>

namespace telva {
namespace internal {

void NXRM_PrimitiveReader::throwPastEnd(std::size_t theWanted) const
{
  const std::string aText = "NX: unexpected end of data: a value needs " + std::to_string(theWanted) + " bytes, "
                            + std::to_string(myView->Size()) + " left";
  throw NXBase_Exception(Base_UTF16String(aText));
}

} // namespace internal
} // namespace telva
