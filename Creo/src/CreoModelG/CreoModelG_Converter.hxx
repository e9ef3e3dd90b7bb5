#ifndef _CreoModelG_Converter_HeaderFile
#define _CreoModelG_Converter_HeaderFile

#include <CreoModelG_AppearanceCache.hxx>
#include <CreoModelG_ColorStack.hxx>
#include <CreoModelG_PairHashKey.hxx>
#include <CreoModelG_SharedResultOfBRepProvider.hxx>

#include <telva/Base_ReaderParametersImpl.hxx>
#include <telva/ModelG_ModelBuilder.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <unordered_map>

namespace telva {
namespace internal {

class CreoModelG_BRepRepresentationProvider;
class CreoModelG_FaceGenerator;
class CreoModelG_ProductStructureTable;
class CreoModelG_StructuredAssemblyModel;
class CreoModelG_StructuredPartModel;
class CreoSchema_Member;

//! The characters of theText before its first "." (8-bit characters, one per character); empty when
//! theText holds no ".". Assemblies and parts are named so after their file keys.
TCollection_ExtendedString NameBeforeFirstDot(const telva_string& theText);

//! The name an instance of theMember receives: the member's own name, which is a model name, not a file
//! name, so dots in it are kept.
TCollection_ExtendedString InstanceName(const CreoSchema_Member& theMember);

//! The placement of theMember in its assembly, its origin scaled by theLengthFactor; the identity for axes
//! that do not form a frame.
gp_Trsf MemberPlacement(const CreoSchema_Member& theMember, double theLengthFactor);

//! Does the work at each step of the product-structure walk: creates, places, names and enters the
//! document's elements, gives parts their providers and elements their appearances.
class CreoModelG_Converter
{
public:
  typedef ModelG_BaseBuilder::ElementHandle ElementHandle;

  CreoModelG_Converter(const ModelData_Model& theModel,
                       const std::shared_ptr<const Base_ReaderParametersImpl>& theParameters,
                       const CreoModelG_ProductStructureTable& theTable,
                       std::shared_ptr<const CreoModelG_FaceGenerator> theGenerator = nullptr);
  ~CreoModelG_Converter();

  ElementHandle CreateMemberInstance(const CreoModelG_PairHashKey<CreoSchema_Member>& theKey);
  ElementHandle CreateAssemblyElement(const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>& theKey);
  ElementHandle CreatePartElement(const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey);

  void EnterInstanceAction(const CreoModelG_PairHashKey<CreoSchema_Member>& theKey, const ElementHandle& theElement,
                           bool theIsNew);
  void LeaveInstanceAction();
  void EnterAssemblyAction(const ElementHandle& theElement, bool theIsNew);
  void LeaveAssemblyAction();
  void PartAction(const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey, const ElementHandle& theElement,
                  bool theIsNew);

  //! The provider of a new part element of theKey.
  std::shared_ptr<CreoModelG_BRepRepresentationProvider> MakeBRepProvider(
    const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey);
  //! The shared result of thePart, made once per transfer.
  std::shared_ptr<CreoModelG_SharedResultOfBRepProvider> GetOrMakeSharedResult(
    const CreoModelG_StructuredPartModel& thePart);

  double CurrentLengthFactor = 1.0;
  ModelG_ModelBuilder& Builder() { return myBuilder; }
  CreoModelG_AppearanceCache& AppearanceCache() { return myAppearanceCache; }

private:
  ModelG_ModelBuilder myBuilder;
  std::shared_ptr<const Base_ReaderParametersImpl> myParameters;
  const CreoModelG_ProductStructureTable* myTable;
  CreoModelG_AppearanceCache myAppearanceCache;
  CreoModelG_ColorStack myColorStack;
  std::unordered_map<const CreoModelG_StructuredPartModel*, std::shared_ptr<CreoModelG_SharedResultOfBRepProvider>>
    mySharedResults;
  std::shared_ptr<const CreoModelG_FaceGenerator> myGenerator;
};

} // namespace internal
} // namespace telva

#endif
