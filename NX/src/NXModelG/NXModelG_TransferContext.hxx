#ifndef _NXModelG_TransferContext_HeaderFile
#define _NXModelG_TransferContext_HeaderFile

#include <telva/Base_Allocator.hxx>
#include <telva/Base_ReaderParametersImpl.hxx>
#include <telva/ModelData_SceneGraphElement.hxx>
#include <telva/ModelG_ModelBuilder.hxx>

#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

namespace telva {

class ModelData_Model;
class NX_ReaderParameters;

namespace internal {

class NXBase_Model;
class NXModelG_OverrideSet;

//! The state of one NX transfer: the level being converted (its model and override set), the open child
//! list, the document builder, the reader's settings and one scale flag per open instance.
class TransferContext
{
public:
  typedef ModelG_BaseBuilder::ElementHandle ElementHandle;
  typedef std::vector<ModelData_SceneGraphElement, Base_Allocator<ModelData_SceneGraphElement>> ChildList;

  TransferContext(ModelData_Model& theModel, const NX_ReaderParameters& theParameters);
  ~TransferContext();
  TransferContext(const TransferContext&) = delete;
  TransferContext& operator=(const TransferContext&) = delete;

  //! Enters an element; inside an instance whose part file has format number 2, marks the instance for
  //! inch scaling.
  void VisitEnter(const ElementHandle& theElement, bool theIsNew);
  //! Leaves the element, appending it to the open child list; an assembly inside an instance is entered
  //! again as complete, so that a shared one found equal replaces the one just built.
  void VisitLeave(const ElementHandle& theElement);
  void VisitEnterInstance(const ElementHandle& theInstance);
  //! Leaves the instance, scaling its translation from inches to millimetres when it was marked.
  void VisitLeaveInstance(const ElementHandle& theInstance);

  std::shared_ptr<NXBase_Model> model;
  std::shared_ptr<NXModelG_OverrideSet> overrideSet;
  ChildList* childList = nullptr;
  ModelG_ModelBuilder builder;
  std::shared_ptr<Base_ReaderParametersImpl> parameters;
  std::deque<std::uint8_t> instanceFlags;
};

} // namespace internal
} // namespace telva

#endif
