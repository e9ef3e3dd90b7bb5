#ifndef _ModelData_PolyShapeList_HeaderFile
#define _ModelData_PolyShapeList_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/ModelData_PolyVertexSet.hxx>

#include <cstddef>
#include <vector>

namespace telva {

//! The polygonal shapes of a representation, in order.
class TELVA_EXPORT ModelData_PolyShapeList
{
public:
  typedef std::vector<ModelData_PolyVertexSet, Base_Allocator<ModelData_PolyVertexSet>> Container;
  typedef Container::const_iterator const_iterator;

  //! Number of shapes.
  std::size_t Size() const noexcept { return myShapes.size(); }
  bool IsEmpty() const noexcept { return myShapes.empty(); }
  //! Shape theIndex (from 0); throws std::out_of_range past the end.
  const ModelData_PolyVertexSet& Element(std::size_t theIndex) const { return myShapes.at(theIndex); }
  void Append(const ModelData_PolyVertexSet& theShape) { myShapes.push_back(theShape); }

  //! Iteration in order.
  const_iterator begin() const noexcept { return myShapes.begin(); }
  const_iterator end() const noexcept { return myShapes.end(); }

private:
  Container myShapes;
};

} // namespace telva

#endif
