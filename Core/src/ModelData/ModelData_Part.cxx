/*
 * Implements a part: a scene-graph element with one B-rep slot and an ordered list of polygonal
 * representations, kept in the private PartImpl. Accessors reach this state through ImplOf, which
 * goes through Checked. SetBRepRepresentation replaces the current B-rep. AddPolyRepresentation
 * appends and ignores null representations. PolyRepresentation picks a level from the list by bit
 * mask.
 */
#include <telva/ModelData_Part.hxx>

#include <ModelData_SceneGraphElementImpl.hxx>

#include <algorithm>

namespace telva {

namespace {

class PartImpl : public internal::ModelData_SceneGraphElementImpl
{
public:
  explicit PartImpl(const Base_UTF16String& theName) : ModelData_SceneGraphElementImpl(theName) {}

  int TypeId() const noexcept override { return ModelData_BaseObject::PartTypeId; }

  ModelData_BRepRepresentation myBRep;
  ModelData_Part::PolyRepresentationList myPolys;
};

PartImpl& ImplOf(const ModelData_BaseObject& theObject)
{
  return PartImpl::Checked<PartImpl>(theObject.Impl());
}

} // namespace

ModelData_Part::ModelData_Part(const Base_UTF16String& theName) : ModelData_SceneGraphElement(new PartImpl(theName)) {}

ModelData_BRepRepresentation ModelData_Part::BRepRepresentation() const
{
  return ImplOf(*this).myBRep;
}

void ModelData_Part::SetBRepRepresentation(const ModelData_BRepRepresentation& theRepresentation)
{
  ImplOf(*this).myBRep = theRepresentation;
}

ModelData_PolyRepresentation ModelData_Part::PolyRepresentation(unsigned theMask) const
{
  const PolyRepresentationList& aPolys = ImplOf(*this).myPolys;
  for (std::size_t anIndex = 0; anIndex < aPolys.size(); ++anIndex) {
    // Position 0 maps to FinePolyMask, position 1 to that bit shifted once, and positions 2 and
    // beyond all to the bit shifted twice. The first match in list order wins, so a mask holding
    // only the third-level bit returns index 2 and never a later entry.
    const unsigned aLevel = unsigned(FinePolyMask) << std::min<std::size_t>(anIndex, 2);
    if (aLevel & theMask) {
      return aPolys[anIndex];
    }
  }
  // Returns a null representation for an empty list or when no level bit matches.
  return ModelData_PolyRepresentation();
}

void ModelData_Part::AddPolyRepresentation(const ModelData_PolyRepresentation& theRepresentation)
{
  PartImpl& anImpl = ImplOf(*this);
  if (!theRepresentation.IsNull()) {
    anImpl.myPolys.push_back(theRepresentation);
  }
}

const ModelData_Part::PolyRepresentationList& ModelData_Part::PolyRepresentations() const
{
  return ImplOf(*this).myPolys;
}

} // namespace telva
