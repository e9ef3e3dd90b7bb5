/*
 * Builds a scene graph from a visitor-style sequence of enter and leave calls. Each Create call
 * wraps a new element in a ModelData_ElementTarget handle. Enter attaches the element to the
 * innermost open frame, or makes it a root when none is open, then pushes a frame; Leave pops that
 * frame. Attachment happens only when the parent frame was entered as new, so walking into an
 * existing element again adds no duplicate links. The typed Visit calls also require the element's
 * type to match.
 */
#include <telva/ModelG_BaseBuilder.hxx>

#include <telva/Base_Exception.hxx>
#include <telva/ModelData_Assembly.hxx>
#include <telva/ModelData_Instance.hxx>
#include <telva/ModelData_Part.hxx>

#include <TCollection_ExtendedString.hxx>

namespace telva {
namespace internal {

namespace {

// Rejects both a null handle and a handle that wraps a null element, so callers always receive a
// non-null element.
const ModelData_SceneGraphElement& ElementOf(const ModelG_BaseBuilder::ElementHandle& theHandle)
{
  if (theHandle.IsNull() || theHandle->Element().IsNull()) {
    throw Base_Exception("model builder: a null element was given");
  }
  return theHandle->Element();
}

// Cast yields a null element for another type, and this helper turns that into a Base_Exception
// carrying theMessage.
template <typename T>
T ElementOfType(const ModelG_BaseBuilder::ElementHandle& theHandle, const char* theMessage)
{
  const T anElement = T::Cast(ElementOf(theHandle));
  if (anElement.IsNull()) {
    throw Base_Exception(theMessage);
  }
  return anElement;
}

} // namespace

ModelG_BaseBuilder::ModelG_BaseBuilder() = default;

ModelG_BaseBuilder::~ModelG_BaseBuilder() = default;

ModelG_BaseBuilder::ElementHandle ModelG_BaseBuilder::CreateAssembly(const TCollection_ExtendedString& theName)
{
  // Each call creates a fresh element, so two calls with the same name still give distinct
  // elements.
  return new ModelData_ElementTarget(ModelData_Assembly(Base_UTF16String(theName)));
}

ModelG_BaseBuilder::ElementHandle ModelG_BaseBuilder::CreateInstance(const TCollection_ExtendedString& theName)
{
  return new ModelData_ElementTarget(ModelData_Instance(Base_UTF16String(theName)));
}

ModelG_BaseBuilder::ElementHandle ModelG_BaseBuilder::CreatePart(const TCollection_ExtendedString& theName)
{
  return new ModelData_ElementTarget(ModelData_Part(Base_UTF16String(theName)));
}

void ModelG_BaseBuilder::SetTransformation(const ElementHandle& theInstance, const gp_Trsf& theTrsf)
{
  ElementOfType<ModelData_Instance>(theInstance, "model builder: a transformation given to a non-instance")
    .SetTrsf(theTrsf);
}

void ModelG_BaseBuilder::SetProvider(const ElementHandle& thePart,
                                     const std::shared_ptr<ModelData_BRepRepresentation::Provider>& theProvider)
{
  ModelData_Part aPart = ElementOfType<ModelData_Part>(thePart, "model builder: a provider given to a non-part");
  // A null provider leaves the part as it was rather than clearing its B-rep.
  if (theProvider) {
    aPart.SetBRepRepresentation(ModelData_BRepRepresentation(theProvider));
  }
}

void ModelG_BaseBuilder::SetProvider(const ElementHandle& thePart,
                                     const std::shared_ptr<ModelData_PolyRepresentation::Provider>& theProvider)
{
  ModelData_Part aPart = ElementOfType<ModelData_Part>(thePart, "model builder: a provider given to a non-part");
  // Each non-null provider adds one more polygonal level; a null provider adds nothing.
  if (theProvider) {
    aPart.AddPolyRepresentation(ModelData_PolyRepresentation(theProvider));
  }
}

void ModelG_BaseBuilder::SetAppearance(const ElementHandle& theElement, const ModelData_Appearance& theAppearance)
{
  ModelData_SceneGraphElement anElement = ElementOf(theElement);
  anElement.SetAppearance(theAppearance);
}

void ModelG_BaseBuilder::Enter(const ElementHandle& theElement, bool theIsNew, int theTypeId)
{
  const ModelData_SceneGraphElement& anElement = ElementOf(theElement);
  // NullTypeId accepts any type. For example, VisitEnterPart on an assembly throws.
  if (theTypeId != ModelData_BaseObject::NullTypeId && anElement.TypeId() != theTypeId) {
    throw Base_Exception("model builder: an element of another type was entered");
  }
  // Linear scan of the open stack. Entering an element that is already open would nest it inside
  // itself and form a cycle.
  for (const Frame& anOpen : myOpen) {
    if (anOpen.Element == anElement) {
      throw Base_Exception("model builder: an element was entered inside itself");
    }
  }
  if (myOpen.empty()) {
    // AddRoot is the derived builder's hook; ModelG_ModelBuilder forwards it to its model.
    AddRoot(anElement);
  } else {
    const Frame& aParent = myOpen.back();
    switch (aParent.Element.TypeId()) {
      case ModelData_BaseObject::InstanceTypeId:
        // A parent entered as not new already has its links, so its child is walked but not
        // attached. For a new instance, each child entered replaces the reference.
        if (aParent.IsNew) {
          ModelData_Instance::Cast(aParent.Element).SetReference(anElement);
        }
        break;
      case ModelData_BaseObject::AssemblyTypeId:
        if (aParent.IsNew) {
          ModelData_Assembly::Cast(aParent.Element).AddChild(anElement);
        }
        break;
      // Parts, and any other type id, cannot hold children, so entering below them throws.
      default:
        throw Base_Exception("model builder: an element was entered inside a part");
    }
  }
  // Pushed only after every check and attachment has passed, so a throw above leaves the stack
  // unchanged.
  myOpen.push_back(Frame{anElement, theIsNew});
}

void ModelG_BaseBuilder::Leave(int theTypeId)
{
  if (myOpen.empty()) {
    throw Base_Exception("model builder: leave without a matching enter");
  }
  // A typed leave must match the innermost frame. For example, VisitLeavePart while an assembly is
  // innermost throws and pops nothing.
  if (theTypeId != ModelData_BaseObject::NullTypeId && myOpen.back().Element.TypeId() != theTypeId) {
    throw Base_Exception("model builder: leave of another type than the innermost element");
  }
  myOpen.pop_back();
}

// The untyped pair accepts any element type.
void ModelG_BaseBuilder::VisitEnter(const ElementHandle& theElement, bool theIsNew)
{
  Enter(theElement, theIsNew, ModelData_BaseObject::NullTypeId);
}

void ModelG_BaseBuilder::VisitLeave()
{
  Leave(ModelData_BaseObject::NullTypeId);
}

void ModelG_BaseBuilder::VisitEnterInstance(const ElementHandle& theInstance, bool theIsNew)
{
  Enter(theInstance, theIsNew, ModelData_BaseObject::InstanceTypeId);
}

void ModelG_BaseBuilder::VisitLeaveInstance()
{
  Leave(ModelData_BaseObject::InstanceTypeId);
}

void ModelG_BaseBuilder::VisitEnterAssembly(const ElementHandle& theAssembly, bool theIsNew)
{
  Enter(theAssembly, theIsNew, ModelData_BaseObject::AssemblyTypeId);
}

void ModelG_BaseBuilder::VisitLeaveAssembly()
{
  Leave(ModelData_BaseObject::AssemblyTypeId);
}

void ModelG_BaseBuilder::VisitEnterPart(const ElementHandle& thePart, bool theIsNew)
{
  Enter(thePart, theIsNew, ModelData_BaseObject::PartTypeId);
}

void ModelG_BaseBuilder::VisitLeavePart()
{
  Leave(ModelData_BaseObject::PartTypeId);
}

} // namespace internal
} // namespace telva
