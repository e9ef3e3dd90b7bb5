#ifndef _CreoG_DriverApplier_HeaderFile
#define _CreoG_DriverApplier_HeaderFile

#include <telva/Base_GDriverApplier.hxx>
#include <telva/Base_GeneratorV2.hxx>
#include <telva/Base_HandledObject.hxx>
#include <telva/Base_UTF16String.hxx>

#include <boost/intrusive_ptr.hpp>

#include <memory>

namespace telva {
namespace internal {

class Base_ReaderParametersImpl;

//! Converts a Creo entity by the conversion of its class. Stateless.
class CreoG_DriverApplier : public Base_GDriverApplier<boost::intrusive_ptr<Base_HandledObject>>
{
public:
  void Apply(const boost::intrusive_ptr<Base_HandledObject>& theEntity,
             opencascade::handle<Standard_Transient>& theResult, Base_GDriverContext& theContext) override;
  ~CreoG_DriverApplier() override;
};

//! A generator for one pass over Creo entities, with an empty edge map, this library's applier and
//! theText as the context of its messages.
std::shared_ptr<Base_GeneratorV2> MakeGeneratorWithParameters(const Base_UTF16String& theText,
                                                              const Base_ReaderParametersImpl& theParameters,
                                                              const std::shared_ptr<Base_RWInfo>& theInfo);

//! MakeGeneratorWithParameters with no text, default parameters and no info.
std::shared_ptr<Base_GeneratorV2> MakeGenerator();

} // namespace internal
} // namespace telva

#endif
