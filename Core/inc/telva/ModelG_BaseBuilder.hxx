#ifndef _ModelG_BaseBuilder_HeaderFile
#define _ModelG_BaseBuilder_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/ModelData_BRepRepresentation.hxx>
#include <telva/ModelData_ElementTarget.hxx>
#include <telva/ModelData_PolyRepresentation.hxx>

#include <TCollection_ExtendedString.hxx>
#include <gp_Trsf.hxx>

#include <memory>
#include <vector>

namespace telva {
namespace internal {

//! Builds a document tree from a depth-first walk. Converters create elements, then enter and leave them
//! in nested order; entering places the element in what is open:
//! - nothing open: the element becomes a root;
//! - an instance open: the element becomes the instance's child, replacing an earlier one (so a
//!   converter can swap in a shared element it found equal after building a fresh one);
//! - an assembly open: the element is appended to its children;
//! - a part open: an error, parts hold no elements.
//! theIsNew = false enters an element that is complete already (a shared one met again): it is placed,
//! but nothing entered below it is placed into it. Misuse (a null or wrong-typed element, a leave without
//! enter, an element entered inside itself) throws Base_Exception.
class TELVA_EXPORT ModelG_BaseBuilder
{
public:
  typedef opencascade::handle<ModelData_ElementTarget> ElementHandle;

  ModelG_BaseBuilder();
  virtual ~ModelG_BaseBuilder();
  ModelG_BaseBuilder(const ModelG_BaseBuilder&) = delete;
  ModelG_BaseBuilder& operator=(const ModelG_BaseBuilder&) = delete;

  //! New elements; they belong to the document once entered.
  ElementHandle CreateAssembly(const TCollection_ExtendedString& theName);
  ElementHandle CreateInstance(const TCollection_ExtendedString& theName);
  ElementHandle CreatePart(const TCollection_ExtendedString& theName);

  //! Sets an instance's placement.
  void SetTransformation(const ElementHandle& theInstance, const gp_Trsf& theTrsf);
  //! Gives a part a new B-rep representation fed by theProvider (replacing an earlier one); a null
  //! provider does nothing.
  void SetProvider(const ElementHandle& thePart,
                   const std::shared_ptr<ModelData_BRepRepresentation::Provider>& theProvider);
  //! Appends to a part a polygonal representation fed by theProvider; a null provider does nothing.
  void SetProvider(const ElementHandle& thePart,
                   const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider);
  //! Sets an element's own appearance.
  void SetAppearance(const ElementHandle& theElement, const ModelData_Appearance& theAppearance);

  //! Enters any element / leaves the innermost one.
  void VisitEnter(const ElementHandle& theElement, bool theIsNew);
  void VisitLeave();
  //! The same, requiring the element's (and the innermost element's) type.
  void VisitEnterInstance(const ElementHandle& theInstance, bool theIsNew);
  void VisitLeaveInstance();
  void VisitEnterAssembly(const ElementHandle& theAssembly, bool theIsNew);
  void VisitLeaveAssembly();
  void VisitEnterPart(const ElementHandle& thePart, bool theIsNew);
  void VisitLeavePart();

  //! Whether no element is open.
  bool IsAtRoot() const noexcept { return myOpen.empty(); }

protected:
  //! Places an element entered while nothing is open.
  virtual void AddRoot(const ModelData_SceneGraphElement& theElement) = 0;

private:
  void Enter(const ElementHandle& theElement, bool theIsNew, int theTypeId);
  void Leave(int theTypeId);

  struct Frame
  {
    ModelData_SceneGraphElement Element;
    bool IsNew;
  };
  std::vector<Frame, Base_Allocator<Frame>> myOpen;
};

} // namespace internal
} // namespace telva

#endif
