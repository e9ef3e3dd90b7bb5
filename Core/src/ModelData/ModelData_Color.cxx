/*
 * Reads and writes one of four float components by index. Any index outside 0..3 raises
 * std::out_of_range before the storage is touched, for reads and writes alike.
 */
#include <telva/ModelData_Color.hxx>

#include <stdexcept>

namespace telva {

float ModelData_Color::Value(int theIndex) const
{
  if (theIndex < 0 || theIndex > 3) {
    throw std::out_of_range("ModelData_Color: component index out of 0..3");
  }
  return myValues[theIndex];
}

void ModelData_Color::SetValue(int theIndex, float theValue)
{
  if (theIndex < 0 || theIndex > 3) {
    throw std::out_of_range("ModelData_Color: component index out of 0..3");
  }
  myValues[theIndex] = theValue;
}

} // namespace telva
