#ifndef _ModelData_Part_HeaderFile
#define _ModelData_Part_HeaderFile

#include <telva/ModelData_BRepRepresentation.hxx>
#include <telva/ModelData_PolyRepresentation.hxx>
#include <telva/ModelData_SceneGraphElement.hxx>

#include <vector>

namespace telva {

//! A leaf of the document: a B-rep representation and polygonal representations (levels of detail).
class TELVA_EXPORT ModelData_Part : public ModelData_SceneGraphElement
{
public:
  typedef std::vector<ModelData_PolyRepresentation, Base_Allocator<ModelData_PolyRepresentation>> PolyRepresentationList;

  //! Levels of the polygonal representations: the first added is the fine one, the second the medium
  //! one, every later one a coarse one.
  enum PolyLevelMask : unsigned
  {
    FinePolyMask = 0x10,
    MediumPolyMask = 0x20,
    CoarsePolyMask = 0x40,
    AnyPolyMask = 0x70
  };

  //! A null part.
  ModelData_Part() = default;
  //! A new part without representations.
  explicit ModelData_Part(const Base_UTF16String& theName);
  explicit ModelData_Part(internal::ModelData_BaseObjectImpl* theImpl) : ModelData_SceneGraphElement(theImpl) {}

  //! The type identifier of the class (see TypeId).
  static int GetTypeId() noexcept { return PartTypeId; }
  static ModelData_Part Cast(const ModelData_BaseObject& theObject) noexcept
  {
    return ModelData_Part(ImplOfType(theObject, GetTypeId()));
  }

  //! The B-rep representation; null when the part has none.
  ModelData_BRepRepresentation BRepRepresentation() const;
  void SetBRepRepresentation(const ModelData_BRepRepresentation& theRepresentation);

  //! The first polygonal representation whose level is in theMask (PolyLevelMask bits); null when none is.
  ModelData_PolyRepresentation PolyRepresentation(unsigned theMask) const;
  //! Appends a polygonal representation (the next level); a null one is ignored.
  void AddPolyRepresentation(const ModelData_PolyRepresentation& theRepresentation);
  //! The polygonal representations in the order they were added.
  const PolyRepresentationList& PolyRepresentations() const;
};

} // namespace telva

#endif
