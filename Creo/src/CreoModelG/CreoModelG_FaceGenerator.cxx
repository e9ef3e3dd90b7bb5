/*
 * Supplies passes that convert surface records into B-rep faces. The default generator is one
 * static instance and hands out passes, each owning its own core geometry generator set to the
 * pass's unit factor and progress status. A pass converts surface records one at a time and
 * collects failure messages in that generator. TakeMessages then hands out each message text once.
 */
#include <CreoModelG_FaceGenerator.hxx>

#include <CreoG_DriverApplier.hxx>
#include <CreoSchema_Surface.hxx>

#include <telva/Base_GDriverContext.hxx>
#include <telva/Base_GeneratorImplV2.hxx>
#include <telva/Base_GeneratorV2.hxx>

#include <TopoDS_HShape.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoModelG_FacePass::~CreoModelG_FacePass() = default;

//==============================================================================
std::vector<std::string> CreoModelG_FacePass::TakeMessages()
{
  // The base pass records no messages, so it always returns an empty list.
  return std::vector<std::string>();
}

//==============================================================================
CreoModelG_FaceGenerator::~CreoModelG_FaceGenerator() = default;

namespace {

//! One pass of the core's geometry generator: faces of one pass share their edges through its context.
class GeneratorPass : public CreoModelG_FacePass
{
public:
  GeneratorPass(double theUnitCoef, Base_ProgressStatus& theStatus) : myGenerator(MakeGenerator())
  {
    // Set before any conversion, so every surface of this pass is scaled by the same factor.
    myGenerator->UnitCoef() = theUnitCoef;
    myGenerator->ProgressStatus() = theStatus;
  }

  TopoDS_Shape Convert(CreoSchema_Surface& theSurface) override
  {
    // A fresh driver context is made for each surface on this pass's generator.
    Base_GDriverContext aContext(*myGenerator);
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder> aBinder;
    // Isolated: a Standard_Failure inside the conversion becomes a message of this surface.
    if (!myGenerator->Impl().Paste(Base_GeneratorImplV2::EntityPtr(&theSurface), aResult, aBinder, aContext, true)) {
      // A failed paste yields a null shape; its messages stay in the generator for TakeMessages.
      return TopoDS_Shape();
    }
    const opencascade::handle<TopoDS_HShape> aShape = opencascade::handle<TopoDS_HShape>::DownCast(aResult);
    // A result that is not a TopoDS_HShape also gives a null shape.
    return aShape.IsNull() ? TopoDS_Shape() : aShape->Shape();
  }

  void AddFailMessage(CreoSchema_Surface& theSurface, const char* theText) override
  {
    myGenerator->Impl().AddMessage(Base_GeneratorImplV2::EntityPtr(&theSurface), Message_Fail,
                                   Base_GeneratorV2::tr(theText).Get());
  }

  std::vector<std::string> TakeMessages() override
  {
    std::vector<std::string> aTexts;
    const auto& aMessages = myGenerator->Impl().Messages();
    // myRead is a cursor into the generator's message list: with 3 messages the first call returns
    // all 3, and after 2 more a second call returns only those 2.
    for (; myRead < aMessages.size(); ++myRead) {
      aTexts.push_back(Base_UTF16String(aMessages[myRead].Text).ToUTF8().c_str());
    }
    return aTexts;
  }

private:
  std::shared_ptr<Base_GeneratorV2> myGenerator;
  std::size_t myRead = 0;
};

class Generator : public CreoModelG_FaceGenerator
{
public:
  std::unique_ptr<CreoModelG_FacePass> StartPass(double theUnitCoef, Base_ProgressStatus& theStatus) const override
  {
    return std::unique_ptr<CreoModelG_FacePass>(new GeneratorPass(theUnitCoef, theStatus));
  }
};

} // namespace

//==============================================================================
std::shared_ptr<const CreoModelG_FaceGenerator> CreoModelG_FaceGenerator::Default()
{
  // A function-local static, created once on the first call; every caller then gets the same
  // pointer.
  static const std::shared_ptr<const CreoModelG_FaceGenerator> aDefault = std::make_shared<Generator>();
  return aDefault;
}

} // namespace internal
} // namespace telva
