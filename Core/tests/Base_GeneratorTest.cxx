// The generator's paste contract: true only with a result, failures of Open CASCADE isolated on
// request, the record of pastes and messages, and the bound on nested pastes.
#include <telva/BaseGGeom_ParametricTransformer.hxx>
#include <telva/Base_GDriverContext.hxx>
#include <telva/Base_GeneratorHelper.hxx>
#include <telva/Base_GeneratorV2.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRep_Builder.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ConstructionError.hxx>
#include <TCollection_AsciiString.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_HShape.hxx>
#include <gp_Pln.hxx>
#include <gp.hxx>

#include <boost/make_shared.hpp>

#include <gtest/gtest.h>

#include <cmath>

using namespace telva::internal;

namespace {

typedef boost::intrusive_ptr<Base_HandledObject> EntityPtr;

//! An entity that tells the applier what to do with it.
class TestEntity : public Base_HandledObject
{
public:
  enum Action
  {
    Produce,
    ProduceNothing,
    Throw,
    PasteItself
  };
  explicit TestEntity(Action theAction) : myAction(theAction) {}
  Action myAction;
};

// Apply dispatches on the entity's action. The static_cast holds only because every entity pasted
// through this generator is a TestEntity.
class TestApplier : public Base_GDriverApplier<EntityPtr>
{
public:
  void Apply(const EntityPtr& theEntity, opencascade::handle<Standard_Transient>& theResult,
             Base_GDriverContext& theContext) override
  {
    switch (static_cast<TestEntity*>(theEntity.get())->myAction) {
      case TestEntity::Produce:
        // The new plane is a different handle from the YOZ plane the test seeds into the result,
        // so a replacement can be seen.
        theResult = new Geom_Plane(gp::XOY());
        break;
      case TestEntity::ProduceNothing:
        theResult.Nullify();
        break;
      case TestEntity::Throw:
        // With isolation the test expects this exception to become one Message_Fail and a false
        // return. Without isolation it reaches the caller of Paste.
        throw Standard_ConstructionError("degenerate");
      case TestEntity::PasteItself: {
        opencascade::handle<Standard_Transient> aResult;
        boost::intrusive_ptr<Base_Binder> aBinder;
        // Each call pastes the same entity again through the context's generator, nesting one
        // level deeper until the depth bound stops it. The result is copied only when the inner
        // paste succeeded, so no level converts.
        if (theContext.Generator().Impl().Paste(theEntity, aResult, aBinder, theContext, true)) {
          theResult = aResult;
        }
        break;
      }
    }
  }
};

// Each call builds a fresh generator with the test applier as its only mapper. The constant
// provider labels every message "part", which PasteContract checks.
std::shared_ptr<Base_GeneratorV2> MakeTestGenerator()
{
  std::shared_ptr<Base_GeneratorV2> aGenerator =
    Base_GeneratorV2::Create(false, 1e-7, 1.0, nullptr, std::make_shared<Base_GeneratorContext>());
  aGenerator->Impl().AddHandledObjectMapper(
    boost::make_shared<TestApplier>(),
    boost::make_shared<Base_ConstantMessageContextProviderV2<EntityPtr>>(TCollection_ExtendedString("part")));
  return aGenerator;
}

} // namespace

TEST(Base_Generator, PasteContract)
{
  struct Case
  {
    TestEntity::Action Action;
    bool Isolate;
    bool Converted;
    std::size_t Messages;
  };
  // Each row gives the entity's action, the isolation flag, the expected return value and binder
  // state, and the number of messages expected both in the list and on the shared counter.
  const Case aCases[] = {
    {TestEntity::Produce, true, true, 0},
    {TestEntity::ProduceNothing, true, false, 0},
    {TestEntity::Throw, true, false, 1},
    // Nested pastes of an entity that pastes itself stop at the depth bound with one message.
    {TestEntity::PasteItself, true, false, 1},
  };
  for (const Case& aCase : aCases) {
    // A fresh generator per row keeps messages and pastes from piling up across cases.
    const std::shared_ptr<Base_GeneratorV2> aGenerator = MakeTestGenerator();
    // The counter is shared with the generator, and the test expects it to match the stored
    // message count exactly.
    auto aCounter = std::make_shared<std::atomic<std::uint64_t>>(0);
    aGenerator->Impl().SetMessageCounter(aCounter);
    Base_GDriverContext aContext(*aGenerator);
    const EntityPtr anEntity(new TestEntity(aCase.Action));
    // The result is seeded with a non-null plane, so a failed paste that cleared or overwrote it
    // would be caught.
    opencascade::handle<Standard_Transient> aResult = new Geom_Plane(gp::YOZ());
    const opencascade::handle<Standard_Transient> aBefore = aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    const bool aConverted = aGenerator->Impl().Paste(anEntity, aResult, aBinder, aContext, aCase.Isolate);
    EXPECT_EQ(aConverted, aCase.Converted) << aCase.Action;
    // A failed paste leaves the caller's result alone; a successful one replaces it.
    EXPECT_EQ(aResult == aBefore, !aCase.Converted) << aCase.Action;
    // A binder is expected even when nothing converted, and it must point back to the pasted
    // entity.
    ASSERT_TRUE(aBinder) << aCase.Action;
    EXPECT_EQ(aBinder->Entity(), anEntity);
    EXPECT_EQ(aBinder->IsConverted(), aCase.Converted);
    EXPECT_EQ(aGenerator->Impl().Messages().size(), aCase.Messages) << aCase.Action;
    EXPECT_EQ(aCounter->load(), aCase.Messages) << aCase.Action;
    if (aCase.Messages != 0) {
      const auto& aMessage = aGenerator->Impl().Messages().front();
      EXPECT_EQ(aMessage.Gravity, Message_Fail);
      EXPECT_EQ(TCollection_AsciiString(aMessage.Context), "part");
    }
    // Every case, failures included, is expected to leave an entry in the record of pastes.
    EXPECT_FALSE(aGenerator->Impl().Pastes().empty());
  }
}

TEST(Base_Generator, FailureLeavesPasteWithoutIsolation)
{
  const std::shared_ptr<Base_GeneratorV2> aGenerator = MakeTestGenerator();
  Base_GDriverContext aContext(*aGenerator);
  opencascade::handle<Standard_Transient> aResult;
  boost::intrusive_ptr<Base_Binder> aBinder;
  // The raw new converts to an intrusive_ptr temporary that holds the entity's only reference for
  // the duration of the call.
  EXPECT_THROW(aGenerator->Impl().Paste(new TestEntity(TestEntity::Throw), aResult, aBinder, aContext, false),
               Standard_ConstructionError);
  // The depth count is restored: a later paste converts.
  EXPECT_TRUE(aGenerator->Impl().Paste(new TestEntity(TestEntity::Produce), aResult, aBinder, aContext, false));
}

TEST(Base_Generator, ParametricTransformMapsPCurves)
{
  BaseGGeom_Surface aSurface(new Geom_Plane(gp::XOY()), 2.0, 3.0);
  gp_Trsf2d aShift;
  aShift.SetTranslationPart(gp_Vec2d(10.0, 0.0));
  // As the expected point shows, (1, 1) is first scaled by 2 and 3 and then shifted by 10 in u:
  // (1·2 + 10, 1·3) = (12, 3).
  aSurface.SetParametricTransform(aShift);
  const BaseGGeom_ParametricTransformer aTransformer(aSurface);
  EXPECT_TRUE(aTransformer.TransformPoint(gp_Pnt2d(1.0, 1.0)).IsEqual(gp_Pnt2d(12.0, 3.0), 1e-12));

  // A trimmed line becomes a B-spline whose points are the mapped points, scales unequal.
  opencascade::handle<Geom2d_Curve> aCurve =
    new Geom2d_TrimmedCurve(new Geom2d_Line(gp_Pnt2d(0, 0), gp_Dir2d(1, 1)), 0.0, std::sqrt(2.0));
  const opencascade::handle<Geom2d_Curve> anOriginal = aCurve;
  // The handle is replaced in place, which is why anOriginal keeps the line for comparison.
  aTransformer.TransformPCurve(aCurve);
  ASSERT_FALSE(opencascade::handle<Geom2d_BSplineCurve>::DownCast(aCurve).IsNull());
  // Points are compared at equal fractions of each parameter range. This expects the B-spline to
  // be parameterised in proportion to the line, not over the same interval.
  for (double aParam : {0.0, 0.5, 1.0}) {
    const gp_Pnt2d aSource = anOriginal->Value(anOriginal->FirstParameter() +
                                               aParam * (anOriginal->LastParameter() - anOriginal->FirstParameter()));
    const gp_Pnt2d aMapped =
      aCurve->Value(aCurve->FirstParameter() + aParam * (aCurve->LastParameter() - aCurve->FirstParameter()));
    EXPECT_TRUE(aMapped.IsEqual(aTransformer.TransformPoint(aSource), 1e-9)) << aParam;
  }
}

namespace {

//! An entity whose conversion is the shape it carries (nothing for a null one).
class ShapeEntity : public Base_HandledObject
{
public:
  explicit ShapeEntity(const TopoDS_Shape& theShape) : myShape(theShape) {}
  TopoDS_Shape myShape;
};

// The entity's shape is wrapped in a TopoDS_HShape. For a null shape the result is left untouched,
// so Paste reports no conversion.
class ShapeApplier : public Base_GDriverApplier<EntityPtr>
{
public:
  void Apply(const EntityPtr& theEntity, opencascade::handle<Standard_Transient>& theResult,
             Base_GDriverContext&) override
  {
    const TopoDS_Shape& aShape = static_cast<ShapeEntity*>(theEntity.get())->myShape;
    if (!aShape.IsNull()) {
      theResult = new TopoDS_HShape(aShape);
    }
  }
};

// Each call makes a new unit square in the XY plane starting at x = theX, so distinct x values
// give faces that IsSame tells apart.
TopoDS_Shape square(double theX)
{
  return BRepBuilderAPI_MakeFace(gp_Pln(gp_Pnt(theX, 0, 0), gp::DZ()), 0.0, 1.0, 0.0, 1.0).Face();
}

} // namespace

TEST(Base_Generator, ResultingShapeFollowsThePasteAndTheReshapeRecord)
{
  const std::shared_ptr<Base_GeneratorV2> aGenerator =
    Base_GeneratorV2::Create(false, 1e-7, 1.0, nullptr, std::make_shared<Base_GeneratorContext>());
  aGenerator->Impl().AddHandledObjectMapper(
    boost::make_shared<ShapeApplier>(),
    boost::make_shared<Base_ConstantMessageContextProviderV2<EntityPtr>>(TCollection_ExtendedString("part")));
  Base_GDriverContext aContext(*aGenerator);
  // aNeverPasted carries the same shape as aKeptEntity but is never pasted, so the lookup has to
  // go by entity and not by shape.
  const TopoDS_Shape aKept = square(0), aSplit = square(2), aRemoved = square(4);
  const boost::intrusive_ptr<ShapeEntity> aKeptEntity(new ShapeEntity(aKept)), aSplitEntity(new ShapeEntity(aSplit)),
    aRemovedEntity(new ShapeEntity(aRemoved)), anEmpty(new ShapeEntity(TopoDS_Shape())),
    aNeverPasted(new ShapeEntity(aKept));
  for (const auto& anEntity : {aKeptEntity, aSplitEntity, aRemovedEntity, anEmpty}) {
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    // anEmpty produces nothing here, so its paste is recorded without a conversion.
    aGenerator->Impl().Paste(anEntity, aResult, aBinder, aContext, true);
  }
  // A later paste of an entity does not replace what its first converted paste made.
  aKeptEntity->myShape = square(6);
  {
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    // This second paste would produce square(6), yet the cases below still expect aKept.
    aGenerator->Impl().Paste(aKeptEntity, aResult, aBinder, aContext, true);
  }

  opencascade::handle<BRepTools_ReShape> aReShape = new BRepTools_ReShape();
  BRep_Builder aBuilder;
  TopoDS_Compound aPieces;
  aBuilder.MakeCompound(aPieces);
  aBuilder.Add(aPieces, square(8));
  aBuilder.Add(aPieces, square(10));
  // The record maps aSplit to a compound of two new squares and deletes aRemoved, leaving aKept
  // unrecorded.
  aReShape->Replace(aSplit, aPieces);
  aReShape->Remove(aRemoved);

  struct Case
  {
    const char* Name;
    const Base_HandledObject* Entity;
    opencascade::handle<BRepTools_ReShape> ReShape;
    TopoDS_Shape Expected;
    bool Split;
  };
  const Case aCases[] = {
    {"kept, no record", aKeptEntity.get(), nullptr, aKept, false},
    {"kept, with a record", aKeptEntity.get(), aReShape, aKept, false},
    {"split into a compound", aSplitEntity.get(), aReShape, aPieces, true},
    {"removed", aRemovedEntity.get(), aReShape, TopoDS_Shape(), false},
    {"produced nothing", anEmpty.get(), aReShape, TopoDS_Shape(), false},
    {"never pasted", aNeverPasted.get(), aReShape, TopoDS_Shape(), false},
    {"no entity", nullptr, aReShape, TopoDS_Shape(), false},
  };
  for (const Case& aCase : aCases) {
    SCOPED_TRACE(aCase.Name);
    // The flag starts opposite to the expected value, so the check proves ResultingShape always
    // writes it.
    bool anIsSplit = !aCase.Split;
    const TopoDS_Shape aShape = Base_GeneratorHelper::ResultingShape(aCase.Entity, aGenerator, aCase.ReShape, anIsSplit);
    EXPECT_TRUE(aShape.IsSame(aCase.Expected));
    EXPECT_EQ(aShape.IsNull(), aCase.Expected.IsNull());
    EXPECT_EQ(anIsSplit, aCase.Split);
  }
  bool anIsSplit = true;
  // Without a generator no paste can be found: the shape is null and the flag is cleared from
  // true.
  EXPECT_TRUE(Base_GeneratorHelper::ResultingShape(aKeptEntity.get(), nullptr, aReShape, anIsSplit).IsNull());
  EXPECT_FALSE(anIsSplit);
}
