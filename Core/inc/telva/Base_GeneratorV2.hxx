#ifndef _Base_GeneratorV2_HeaderFile
#define _Base_GeneratorV2_HeaderFile

#include <telva/Base_GeneratorContext.hxx>
#include <telva/Base_GeneratorImplV2.hxx>
#include <telva/Base_ProgressStatus.hxx>

#include <Message_Msg.hxx>

#include <memory>

namespace telva {
namespace internal {

class Base_RWInfo;

//! The geometry generator of one pass: converts a reader's entities through the applier the reader
//! registers, and carries the pass's unit and angle coefficients, context and progress.
class TELVA_EXPORT Base_GeneratorV2
{
public:
  //! A generator with the reader's context. theHealing says whether the pass's shapes are to be
  //! healed; theTolerance is the pass's linear tolerance and theAngleCoef the factor of angles.
  static std::shared_ptr<Base_GeneratorV2> Create(bool theHealing, double theTolerance, double theAngleCoef,
                                                  const std::shared_ptr<Base_RWInfo>& theInfo,
                                                  const std::shared_ptr<Base_GeneratorContext>& theContext);

  ~Base_GeneratorV2();

  Base_GeneratorV2(const Base_GeneratorV2&) = delete;
  Base_GeneratorV2& operator=(const Base_GeneratorV2&) = delete;

  Base_GeneratorImplV2& Impl() const { return *myImpl; }

  //! Factor from the entities' length unit to millimetres; 1.0 until the reader sets it.
  double& UnitCoef() { return myUnitCoef; }
  double UnitCoef() const { return myUnitCoef; }

  //! Factor from the entities' angle unit to radians.
  double AngleCoef() const { return myAngleCoef; }

  double Tolerance() const { return myTolerance; }
  bool Healing() const { return myHealing; }

  const std::shared_ptr<Base_GeneratorContext>& Context() const { return myContext; }
  const std::shared_ptr<Base_RWInfo>& Info() const { return myInfo; }

  Base_ProgressStatus& ProgressStatus() { return myProgress; }

  //! The message for a fixed English text.
  static Message_Msg tr(const char* theText);

private:
  Base_GeneratorV2(bool theHealing, double theTolerance, double theAngleCoef,
                   const std::shared_ptr<Base_RWInfo>& theInfo,
                   const std::shared_ptr<Base_GeneratorContext>& theContext);

  std::unique_ptr<Base_GeneratorImplV2> myImpl;
  double myUnitCoef;
  double myAngleCoef;
  double myTolerance;
  bool myHealing;
  std::shared_ptr<Base_RWInfo> myInfo;
  std::shared_ptr<Base_GeneratorContext> myContext;
  Base_ProgressStatus myProgress;
};

} // namespace internal
} // namespace telva

#endif
