#ifndef _ModelData_BaseObject_HeaderFile
#define _ModelData_BaseObject_HeaderFile

#include <telva/ModelData_BaseObjectImpl.hxx>

#include <boost/intrusive_ptr.hpp>

namespace telva {

//! Handle to a document object: copies refer to one shared object, equality is identity.
class TELVA_EXPORT ModelData_BaseObject
{
public:
  //! Type identifiers of the document classes; a null object has NullTypeId.
  enum
  {
    NullTypeId = 0,
    ModelTypeId,
    AssemblyTypeId,
    InstanceTypeId,
    PartTypeId,
    BRepRepresentationTypeId,
    PolyRepresentationTypeId,
    AppearanceTypeId
  };

  //! A null object.
  ModelData_BaseObject() = default;
  //! Refers to theImpl (null gives a null object).
  explicit ModelData_BaseObject(internal::ModelData_BaseObjectImpl* theImpl) : myImpl(theImpl) {}

  //! Whether the handle refers to no object.
  bool IsNull() const noexcept { return !myImpl; }
  //! The type identifier of the object; NullTypeId for a null object.
  int TypeId() const noexcept { return myImpl ? myImpl->TypeId() : NullTypeId; }
  //! The shared object.
  internal::ModelData_BaseObjectImpl* Impl() const noexcept { return myImpl.get(); }

  friend bool operator==(const ModelData_BaseObject& theLeft, const ModelData_BaseObject& theRight) noexcept
  {
    return theLeft.myImpl == theRight.myImpl;
  }
  friend bool operator!=(const ModelData_BaseObject& theLeft, const ModelData_BaseObject& theRight) noexcept
  {
    return theLeft.myImpl != theRight.myImpl;
  }

protected:
  //! theObject when its type is theTypeId, else null; used by the classes' Cast.
  static internal::ModelData_BaseObjectImpl* ImplOfType(const ModelData_BaseObject& theObject, int theTypeId) noexcept
  {
    return theObject.TypeId() == theTypeId ? theObject.Impl() : nullptr;
  }

private:
  boost::intrusive_ptr<internal::ModelData_BaseObjectImpl> myImpl;
};

} // namespace telva

#endif
