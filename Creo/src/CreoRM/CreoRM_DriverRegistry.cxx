/*
 * Maps entry names to entity drivers. BuildEntityDriverRegistry enters one driver instance per
 * registry key; FindDriver builds that map once, on its first call, and looks a name up after
 * NormalizeFieldName has stripped an index suffix or taken the key out of parentheses. A name with
 * no key gives a null driver, which DriverBinder uses to pass the entry over.
 */
#include <CreoRM_DriverRegistry.hxx>

#include <CreoRM_ArcDriver.hxx>
#include <CreoRM_ArcZDriver.hxx>
#include <CreoRM_BodyDriver.hxx>
#include <CreoRM_ColorDriver.hxx>
#include <CreoRM_ConeDriver.hxx>
#include <CreoRM_ConicDriver.hxx>
#include <CreoRM_ContourDriver.hxx>
#include <CreoRM_CylinderDriver.hxx>
#include <CreoRM_CylindricalSplineSurfaceDriver.hxx>
#include <CreoRM_EdgeDriver.hxx>
#include <CreoRM_ElementColorDriver.hxx>
#include <CreoRM_FilletSurfaceDriver.hxx>
#include <CreoRM_GeomlistsDriver.hxx>
#include <CreoRM_LineDriver.hxx>
#include <CreoRM_MemberDriver.hxx>
#include <CreoRM_NurbsDriver.hxx>
#include <CreoRM_NurbsSurfaceDriver.hxx>
#include <CreoRM_PglSegmentDriver.hxx>
#include <CreoRM_PlaneDriver.hxx>
#include <CreoRM_PointDriver.hxx>
#include <CreoRM_QuiltDriver.hxx>
#include <CreoRM_RevolutionSurfaceDriver.hxx>
#include <CreoRM_RuledSurfaceDriver.hxx>
#include <CreoRM_SharedSurfaceDataDriver.hxx>
#include <CreoRM_SolidBasBasDataDriver.hxx>
#include <CreoRM_SolidBasicDataDriver.hxx>
#include <CreoRM_SolidGeomDependDriver.hxx>
#include <CreoRM_SplineDriver.hxx>
#include <CreoRM_SplineSurfaceDriver.hxx>
#include <CreoRM_SurfaceDriver.hxx>
#include <CreoRM_TabulatedCylinderDriver.hxx>
#include <CreoRM_TorusDriver.hxx>
#include <CreoRM_TransformArcDriver.hxx>
#include <CreoRM_UnitDriver.hxx>

namespace telva {
namespace internal {

namespace {

// Each call makes its own driver instance with the library allocator; because operator[] is used,
// a second call for the same key would replace the first driver.
template <typename Driver>
void Register(CreoRM_DriverRegistry& theRegistry, const char* theKey)
{
  theRegistry[theKey] = std::allocate_shared<Driver>(telva::Base_Allocator<Driver>());
}

} // namespace

//==============================================================================
std::string NormalizeFieldName(const std::string& theName)
{
  // An empty name is returned at once, so back() is never called on it.
  if (theName.empty()) {
    return theName;
  }
  const char aLast = theName.back();
  if (aLast == ']') {
    // Example: "srf_array[2]" has '[' at 9, so the key is "srf_array"; find takes the first '[',
    // so "a[1][2]" also gives "a".
    const std::size_t anOpen = theName.find('[');
    if (anOpen != std::string::npos) {
      return theName.substr(0, anOpen);
    }
  } else if (aLast == ')') {
    // Example: "field(key)" has '(' at 5 and size 10, so substr(6, 3) gives "key", dropping both
    // parentheses.
    const std::size_t anOpen = theName.find('(');
    if (anOpen != std::string::npos) {
      return theName.substr(anOpen + 1, theName.size() - anOpen - 2);
    }
  }
  return theName;
}

//==============================================================================
void BuildEntityDriverRegistry(CreoRM_DriverRegistry& theRegistry)
{
  // Every key below appears once, so the order of these calls does not change the result; several
  // keys share a driver class, such as the four spline keys, but each key gets its own instance.
  Register<CreoRM_SharedSurfaceDataDriver>(theRegistry, "shrsrf_data");
  Register<CreoRM_NurbsSurfaceDriver>(theRegistry, "b_splsrf");
  Register<CreoRM_ConeDriver>(theRegistry, "cone");
  Register<CreoRM_CylindricalSplineSurfaceDriver>(theRegistry, "cyl_splsrf");
  Register<CreoRM_CylinderDriver>(theRegistry, "cylinder");
  Register<CreoRM_FilletSurfaceDriver>(theRegistry, "fillet_srf");
  Register<CreoRM_PlaneDriver>(theRegistry, "plane");
  Register<CreoRM_RevolutionSurfaceDriver>(theRegistry, "srf_rev");
  Register<CreoRM_RuledSurfaceDriver>(theRegistry, "ruled_srf");
  Register<CreoRM_SplineSurfaceDriver>(theRegistry, "splsrf");
  Register<CreoRM_TabulatedCylinderDriver>(theRegistry, "tab_cyl");
  Register<CreoRM_TorusDriver>(theRegistry, "torus");
  Register<CreoRM_ArcDriver>(theRegistry, "arc");
  Register<CreoRM_ArcZDriver>(theRegistry, "arc_z");
  Register<CreoRM_ConicDriver>(theRegistry, "conic");
  Register<CreoRM_NurbsDriver>(theRegistry, "b_spline");
  Register<CreoRM_SplineDriver>(theRegistry, "ctr_spline");
  Register<CreoRM_LineDriver>(theRegistry, "line");
  Register<CreoRM_LineDriver>(theRegistry, "line3d");
  Register<CreoRM_SplineDriver>(theRegistry, "pnt_spline");
  Register<CreoRM_SplineDriver>(theRegistry, "spline");
  Register<CreoRM_SplineDriver>(theRegistry, "tan_spline");
  Register<CreoRM_TransformArcDriver>(theRegistry, "trf_arc");
  Register<CreoRM_PointDriver>(theRegistry, "c_pnts");
  Register<CreoRM_SurfaceDriver>(theRegistry, "srf_array");
  Register<CreoRM_EdgeDriver>(theRegistry, "crv_array");
  Register<CreoRM_QuiltDriver>(theRegistry, "qlt_array");
  Register<CreoRM_ContourDriver>(theRegistry, "frst_cntr_ptr");
  Register<CreoRM_ContourDriver>(theRegistry, "next_cntr_ptr");
  Register<CreoRM_GeomlistsDriver>(theRegistry, "Sld_Geomlists");
  Register<CreoRM_SolidGeomDependDriver>(theRegistry, "Sld_GeomDepend");
  Register<CreoRM_PglSegmentDriver>(theRegistry, "pgl_segment");
  Register<CreoRM_ColorDriver>(theRegistry, "color_tab");
  Register<CreoRM_ElementColorDriver>(theRegistry, "element_colors");
  Register<CreoRM_SolidBasicDataDriver>(theRegistry, "Sld_BasicData");
  Register<CreoRM_SolidBasBasDataDriver>(theRegistry, "Sld_BasBasData");
  Register<CreoRM_UnitDriver>(theRegistry, "unit_arr");
  Register<CreoRM_MemberDriver>(theRegistry, "members");
  Register<CreoRM_BodyDriver>(theRegistry, "body_array");
}

//==============================================================================
std::shared_ptr<CreoRM_BaseDriver> FindDriver(const std::string& theName)
{
  // A function-local static, so the map is built on the first call only, and C++ makes concurrent
  // first calls wait for that one build.
  static const CreoRM_DriverRegistry aRegistry = [] {
    CreoRM_DriverRegistry aMap;
    BuildEntityDriverRegistry(aMap);
    return aMap;
  }();
  // The lookup uses the normalised name, so "crv_array[4]" finds the edge driver; a miss yields an
  // empty shared_ptr.
  const auto anIter = aRegistry.find(NormalizeFieldName(theName));
  return anIter == aRegistry.end() ? std::shared_ptr<CreoRM_BaseDriver>() : anIter->second;
}

//==============================================================================
std::shared_ptr<CreoRM_BaseDriver> FindDriver(const telva_string& theName)
{
  // The name is copied into a std::string by data and size.
  return FindDriver(std::string(theName.data(), theName.size()));
}

} // namespace internal
} // namespace telva
