/*
 * Turns each step of the product-structure walk into calls on the model builder. The Create
 * methods make named, placed elements, and the Action methods enter and leave them in the walk's
 * order. Colours flow through the colour stack: an instance pushes its context's whole colour on
 * entry and pops it on leave, while a part pushes and pops its own colour within one call.
 * Appearances come from one cache owned here and shared with the stack, which is declared and
 * built after the cache. Each part model gets one shared provider result per transfer, keyed by
 * its address, and each part element gets its own provider holding its occurrence's colours.
 */
#include <CreoModelG_Converter.hxx>

#include <CreoModelG_BRepRepresentationProvider.hxx>
#include <CreoModelG_ProductStructureTable.hxx>
#include <CreoModelG_StructuredAssemblyModel.hxx>
#include <CreoModelG_StructuredPartModel.hxx>
#include <CreoSchema_Member.hxx>

#include <telva/ModelData_ModelImpl.hxx>
#include <telva/ModelData_SceneGraphElement.hxx>

#include <gp_Ax3.hxx>

#include <cmath>

namespace telva {
namespace internal {

namespace {

// Widens each byte to one 16-bit character without decoding, so a multi-byte UTF-8 sequence
// becomes several characters.
TCollection_ExtendedString EightBitName(const char* theBegin, std::size_t theLength)
{
  TCollection_ExtendedString aName;
  for (std::size_t anIndex = 0; anIndex < theLength; ++anIndex) {
    // The cast to unsigned char keeps bytes above 127 from turning negative: byte 0xE9 becomes
    // character 0x00E9.
    aName += TCollection_ExtendedString(Standard_ExtCharacter(static_cast<unsigned char>(theBegin[anIndex])));
  }
  return aName;
}

gp_Vec Vector(const std::array<double, 3>& theValues)
{
  return gp_Vec(theValues[0], theValues[1], theValues[2]);
}

} // namespace

//==============================================================================
TCollection_ExtendedString NameBeforeFirstDot(const telva_string& theText)
{
  const std::size_t aDot = theText.find('.');
  // For "BOLT.prt" the dot is at 4 and the name is "BOLT"; a leading dot gives an empty name, as
  // does a text without a dot.
  return aDot == telva_string::npos ? TCollection_ExtendedString() : EightBitName(theText.data(), aDot);
}

//==============================================================================
TCollection_ExtendedString InstanceName(const CreoSchema_Member& theMember)
{
  // Takes the whole length of the member's name, so dots and everything after them stay in it.
  return EightBitName(theMember.name.data(), theMember.name.size());
}

//==============================================================================
gp_Trsf MemberPlacement(const CreoSchema_Member& theMember, double theLengthFactor)
{
  gp_Trsf aTrsf;
  const gp_Vec anX = Vector(theMember.e1), aZ = Vector(theMember.e3);
  // Only the origin is scaled; the axes are directions, and gp_Dir normalises them below.
  const gp_Vec anOrigin = Vector(theMember.origin) * theLengthFactor;
  const double aTolerance = 1.0e-9;
  // Rejects non-finite values, zero-length axes and nearly parallel axes: the cross product's
  // length over the product of the lengths is the sine of their angle, so axes within about 1e-9
  // radians of parallel fail. A huge length factor can also make the origin infinite and land
  // here.
  if (!std::isfinite(anX.SquareMagnitude()) || !std::isfinite(aZ.SquareMagnitude())
      || !std::isfinite(anOrigin.SquareMagnitude()) || anX.Magnitude() < aTolerance || aZ.Magnitude() < aTolerance
      || anX.Crossed(aZ).Magnitude() < aTolerance * anX.Magnitude() * aZ.Magnitude()) {
    // Axes from a damaged record: placed at the origin rather than dropped.
    return aTrsf;
  }
  const gp_Dir aZDir(aZ), anXDir(anX);
  // gp_Ax3 built from Z and X derives a right-handed Y as Z cross X.
  gp_Ax3 aPlacement(gp_Pnt(anOrigin.XYZ()), aZDir, anXDir);
  // A mirrored member keeps its left-handed frame.
  const gp_Vec aY = Vector(theMember.e2);
  // Y is reversed only when the stored e2 points opposite the derived Y, within 1e-7 of pi, which
  // makes the frame left-handed. Any other e2, including a near-zero one, leaves the right-handed
  // frame.
  if (aY.Magnitude() > aTolerance && M_PI - gp_Dir(aY).Angle(aPlacement.YDirection()) <= 1.0e-7) {
    aPlacement.YReverse();
  }
  // Maps coordinates given in the member's frame into the frame of its assembly.
  aTrsf.SetTransformation(aPlacement, gp_Ax3());
  return aTrsf;
}

//==============================================================================
CreoModelG_Converter::CreoModelG_Converter(const ModelData_Model& theModel,
                                           const std::shared_ptr<const Base_ReaderParametersImpl>& theParameters,
                                           const CreoModelG_ProductStructureTable& theTable,
                                           std::shared_ptr<const CreoModelG_FaceGenerator> theGenerator)
  : myBuilder(theModel),
    myParameters(theParameters),
    myTable(&theTable),
    myColorStack(myAppearanceCache),
    myGenerator(std::move(theGenerator))
{
}

//==============================================================================
CreoModelG_Converter::~CreoModelG_Converter() = default;

//==============================================================================
CreoModelG_Converter::ElementHandle CreoModelG_Converter::CreateMemberInstance(
  const CreoModelG_PairHashKey<CreoSchema_Member>& theKey)
{
  const CreoSchema_Member& aMember = theKey.Typed();
  const ElementHandle anElement = myBuilder.CreateInstance(InstanceName(aMember));
  // CurrentLengthFactor is read at this call, so the caller must set it to the current model's
  // factor before creating the instance.
  myBuilder.SetTransformation(anElement, MemberPlacement(aMember, CurrentLengthFactor));
  return anElement;
}

//==============================================================================
CreoModelG_Converter::ElementHandle CreoModelG_Converter::CreateAssemblyElement(
  const CreoModelG_PairHashKey<CreoModelG_StructuredAssemblyModel>& theKey)
{
  return myBuilder.CreateAssembly(NameBeforeFirstDot(theKey.Typed().Name));
}

//==============================================================================
CreoModelG_Converter::ElementHandle CreoModelG_Converter::CreatePartElement(
  const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey)
{
  // MakeBRepProvider reads the builder's IsAtRoot and the table entries of theKey's context to
  // choose suppression and the occurrence's face colours.
  const std::shared_ptr<CreoModelG_BRepRepresentationProvider> aProvider = MakeBRepProvider(theKey);
  const ElementHandle anElement = myBuilder.CreatePart(NameBeforeFirstDot(theKey.Typed().Name));
  myBuilder.SetProvider(anElement, std::shared_ptr<ModelData_BRepRepresentation::Provider>(aProvider));
  return anElement;
}

//==============================================================================
void CreoModelG_Converter::EnterInstanceAction(const CreoModelG_PairHashKey<CreoSchema_Member>& theKey,
                                               const ElementHandle& theElement, bool theIsNew)
{
  // Pushed before the appearance is read, so StackAppearance compares this context's whole colour
  // with the key of the enclosing instance; LeaveInstanceAction must pop it.
  myColorStack.Push(myTable->WholeColorOf(theKey.ContextId));
  const ModelData_Appearance anAppearance = myColorStack.StackAppearance();
  // A null appearance, including the inherited case of two equal top keys, leaves the element
  // without one.
  if (!anAppearance.IsNull()) {
    myBuilder.SetAppearance(theElement, anAppearance);
  }
  myBuilder.VisitEnterInstance(theElement, theIsNew);
}

//==============================================================================
void CreoModelG_Converter::LeaveInstanceAction()
{
  myBuilder.VisitLeaveInstance();
  // Popped after the builder leaves, pairing with the push in EnterInstanceAction so the stack
  // depth follows the instance nesting.
  myColorStack.Pop();
}

//==============================================================================
void CreoModelG_Converter::EnterAssemblyAction(const ElementHandle& theElement, bool theIsNew)
{
  myBuilder.VisitEnterAssembly(theElement, theIsNew);
}

//==============================================================================
void CreoModelG_Converter::LeaveAssemblyAction()
{
  myBuilder.VisitLeaveAssembly();
}

//==============================================================================
void CreoModelG_Converter::PartAction(const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey,
                                      const ElementHandle& theElement, bool theIsNew)
{
  const CreoModelG_StructuredPartModel& aPart = theKey.Typed();
  // The part's key sits on top only within this call and is popped before entering, so the stack
  // depth is the same before and after.
  myColorStack.Push(CreoModelG_ColorPair(aPart.OwnColor, aPart.OwnElementColor));
  // Only a part at the document's root receives its own colour here; a member part is coloured through
  // its instance and its faces.
  if (myBuilder.IsAtRoot()) {
    const ModelData_Appearance anAppearance = myColorStack.StackAppearance();
    if (!anAppearance.IsNull()) {
      myBuilder.SetAppearance(theElement, anAppearance);
    }
  }
  myColorStack.Pop();
  myBuilder.VisitEnterPart(theElement, theIsNew);
  myBuilder.VisitLeavePart();
}

//==============================================================================
std::shared_ptr<CreoModelG_SharedResultOfBRepProvider> CreoModelG_Converter::GetOrMakeSharedResult(
  const CreoModelG_StructuredPartModel& thePart)
{
  // operator[] inserts an empty pointer on the first request for thePart, so the result is built
  // once and every later call, from any context, returns the same object.
  std::shared_ptr<CreoModelG_SharedResultOfBRepProvider>& aResult = mySharedResults[&thePart];
  if (!aResult) {
    aResult = std::allocate_shared<CreoModelG_SharedResultOfBRepProvider>(
      Base_Allocator<CreoModelG_SharedResultOfBRepProvider>());
    aResult->PartAppearances.reserve(thePart.ElementColors.size());
    for (const auto& anElementColor : thePart.ElementColors) {
      // Null colours and colours with an undefined element id are skipped, as are colours whose
      // appearance is null, so PartAppearances may hold fewer entries than reserved.
      if (!anElementColor || CreoSchema_ElementColor::IsUndefinedElementId(anElementColor->element_id)) {
        continue;
      }
      const ModelData_Appearance anAppearance = myAppearanceCache.AppearanceForColor(
        CreoModelG_ColorPair(thePart.ColorOf(*anElementColor), anElementColor.get()));
      if (!anAppearance.IsNull()) {
        aResult->PartAppearances.emplace_back(anElementColor->element_id, anAppearance);
      }
    }
  }
  return aResult;
}

//==============================================================================
std::shared_ptr<CreoModelG_BRepRepresentationProvider> CreoModelG_Converter::MakeBRepProvider(
  const CreoModelG_PairHashKey<CreoModelG_StructuredPartModel>& theKey)
{
  const CreoModelG_StructuredPartModel& aPart = theKey.Typed();
  // The model set owns every structured model during the transfer.
  const auto aPartModel = std::static_pointer_cast<CreoModelG_StructuredPartModel>(
    std::const_pointer_cast<CreoModelG_BaseStructuredModel>(aPart.shared_from_this()));
  // Suppression is off at the root; below it, it is on exactly when the table holds a whole colour
  // for this context.
  const bool aSuppress = myBuilder.IsAtRoot() ? false : myTable->HasWholeColor(theKey.ContextId);
  CreoModelG_FaceAppearanceList anOccurrence;
  // Element colours of this occurrence's context, if the table has any, become face appearances
  // keyed by element id; pairs without an element colour or with a null appearance are dropped.
  if (const CreoModelG_ColorContext::PairList* aPairs = myTable->ElementColorsOf(theKey.ContextId)) {
    for (const CreoModelG_ColorPair& aPair : *aPairs) {
      const ModelData_Appearance anAppearance = myAppearanceCache.AppearanceForColor(aPair);
      if (!anAppearance.IsNull() && aPair.ElementColor) {
        anOccurrence.emplace_back(aPair.ElementColor->element_id, anAppearance);
      }
    }
  }
  // Each call makes a new provider, but the part-wide result inside it is shared through
  // GetOrMakeSharedResult.
  return std::allocate_shared<CreoModelG_BRepRepresentationProvider>(
    Base_Allocator<CreoModelG_BRepRepresentationProvider>(), aPartModel, myBuilder.Model().Impl(), myParameters,
    GetOrMakeSharedResult(aPart), aSuppress, std::move(anOccurrence), myGenerator);
}

} // namespace internal
} // namespace telva
