#include <CreoModelG_FaceGenerator.hxx>

namespace telva {
namespace internal {

//==============================================================================
CreoModelG_FacePass::~CreoModelG_FacePass() = default;

//==============================================================================
CreoModelG_FaceGenerator::~CreoModelG_FaceGenerator() = default;

namespace {

//! Stands until the geometry conversion joins the library: every surface gives no face.
class NoGeometryPass : public CreoModelG_FacePass
{
public:
  TopoDS_Shape Convert(CreoSchema_Surface&) override { return TopoDS_Shape(); }
  void AddFailMessage(CreoSchema_Surface&, const char*) override {}
};

class NoGeometryGenerator : public CreoModelG_FaceGenerator
{
public:
  std::unique_ptr<CreoModelG_FacePass> StartPass(double, Base_ProgressStatus&) const override
  {
    return std::unique_ptr<CreoModelG_FacePass>(new NoGeometryPass());
  }
};

} // namespace

//==============================================================================
std::shared_ptr<const CreoModelG_FaceGenerator> CreoModelG_FaceGenerator::Default()
{
  static const std::shared_ptr<const CreoModelG_FaceGenerator> aDefault = std::make_shared<NoGeometryGenerator>();
  return aDefault;
}

} // namespace internal
} // namespace telva
