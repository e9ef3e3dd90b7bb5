// One geometry pass over faces, loops and edges made from the input: primitive kinds, sizes, frames,
// edge points, directions and every link between faces and edges come from the bytes, so the face
// builder and the conversions meet short arrays, non-finite values, broken and cycling chains.
#include "FuzzBytes.hxx"
#include "FuzzInput.hxx"

#include <CreoG_DriverApplier.hxx>
#include <CreoG_GeneratorContext.hxx>
#include <CreoG_Results.hxx>
#include <CreoSchema_Cone.hxx>
#include <CreoSchema_Contour.hxx>
#include <CreoSchema_Cylinder.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Plane.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_Torus.hxx>

#include <telva/Base_GDriverContext.hxx>

#include <cstring>
#include <new>
#include <vector>

namespace {

using namespace telva::internal;


// The byte modulo 5 selects the kind. For 4, the primitive is null and no frame bytes are read.
// Each kind reads its own sizes before its frame.
boost::intrusive_ptr<CreoSchema_PrimitiveSurface> MakePrimitive(FuzzBytes& theBytes)
{
  boost::intrusive_ptr<CreoSchema_PrimitiveSurface> aPrimitive;
  CreoSchema_DoubleArray2D* aFrame = nullptr;
  switch (theBytes.Byte() % 5) {
    case 0: {
      auto* aPlane = new CreoSchema_Plane();
      aPrimitive = aPlane;
      aFrame = &aPlane->local_sys;
      break;
    }
    case 1: {
      auto* aCylinder = new CreoSchema_Cylinder();
      aCylinder->radius = theBytes.Value();
      aPrimitive = aCylinder;
      aFrame = &aCylinder->local_sys;
      break;
    }
    case 2: {
      auto* aCone = new CreoSchema_Cone();
      aCone->half_angle = theBytes.Value();
      aPrimitive = aCone;
      aFrame = &aCone->local_sys;
      break;
    }
    case 3: {
      auto* aTorus = new CreoSchema_Torus();
      aTorus->radius1 = theBytes.Value();
      aTorus->radius2 = theBytes.Value();
      aPrimitive = aTorus;
      aFrame = &aTorus->local_sys;
      break;
    }
    default:
      // The face keeps a null primitive.
      return aPrimitive;
  }
  theBytes.Frame(*aFrame);
  return aPrimitive;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
  FuzzInput::Init();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* theData, std::size_t theSize)
{
  if (theSize > 4096) {
    return -1;
  }
  FuzzBytes aBytes(theData, theSize);
  // Uses 1 to 4 faces and 1 to 12 edges. Neither count can be zero, so the lists are never empty.
  const std::size_t aFaceCount = 1 + aBytes.Byte() % 4;
  const std::size_t anEdgeCount = 1 + aBytes.Byte() % 12;
  std::vector<boost::intrusive_ptr<CreoSchema_Surface>> aFaces;
  std::vector<boost::intrusive_ptr<CreoSchema_Edge>> anEdges;
  for (std::size_t anIndex = 0; anIndex < aFaceCount; ++anIndex) {
    aFaces.push_back(new CreoSchema_Surface());
    // Any byte value, positive or negative, is used as the orientation.
    aFaces.back()->orient = std::int8_t(aBytes.Byte());
    aFaces.back()->srf_prim_ptr = MakePrimitive(aBytes);
  }
  // All edges exist before any is filled, so a link can name an edge that is filled later, or the
  // edge itself.
  for (std::size_t anIndex = 0; anIndex < anEdgeCount; ++anIndex) {
    anEdges.push_back(new CreoSchema_Edge());
  }
  // A link byte names an entity by index, or none when it is past the end.
  auto aFace = [&](std::uint8_t theLink) { return theLink < aFaces.size() ? aFaces[theLink].get() : nullptr; };
  auto anEdge = [&](std::uint8_t theLink) { return theLink < anEdges.size() ? anEdges[theLink].get() : nullptr; };
  for (const auto& anEntity : anEdges) {
    const std::uint8_t aShape = aBytes.Byte();
    // Gives 0 to 7 rows. Below 32 there are 0 to 3 columns, otherwise 4. For example, 19 gives 3
    // rows of 2 and 100 gives 4 rows of 4.
    aBytes.Fill(anEntity->crv_pnt_arr, aShape % 8, aShape >= 32 ? 4 : (aShape / 8) % 6);
    for (std::uint8_t aDirs = aBytes.Byte() % 4; aDirs > 0; --aDirs) {
      anEntity->crv_pnt_dir.push_back(std::int8_t(aBytes.Byte()));
    }
    for (int aSide = 0; aSide < 2; ++aSide) {
      // A face link is 0 to 5 against at most 4 faces, and an edge link is 0 to 15 against at most
      // 12 edges. Some links are always null, and a next link can point back along the chain to
      // form a cycle.
      anEntity->crv_hdr_geom_ptr[aSide] = aFace(aBytes.Byte() % 6);
      anEntity->next_crv_hdr_ptr[aSide] = anEdge(aBytes.Byte() % 16);
    }
  }
  for (const auto& anEntity : aFaces) {
    for (std::uint8_t aLoops = aBytes.Byte() % 4; aLoops > 0; --aLoops) {
      boost::intrusive_ptr<CreoSchema_Contour> aContour(new CreoSchema_Contour());
      // A byte of 128 or more is negative as int8, which gives -1.
      aContour->trv = std::int8_t(aBytes.Byte()) < 0 ? -1 : 1;
      aContour->frst_cntr_crv_hdr_ptr = anEdge(aBytes.Byte() % 16);
      // From 240 up, a null contour is stored in the face's list.
      anEntity->contours.push_back(aBytes.Byte() < 240 ? aContour : nullptr);
    }
  }
  try {
    const std::shared_ptr<Base_GeneratorV2> aGenerator = MakeGenerator();
    aGenerator->UnitCoef() = 1.0 + aBytes.Byte() % 30;
    // The reference cast throws std::bad_cast if the context has another type, and the catch below
    // absorbs it. EdgeCount gets a value from 0 to 19.
    dynamic_cast<CreoG_GeneratorContext&>(*aGenerator->Context()).EdgeCount = aBytes.Byte() % 20;
    Base_GDriverContext aContext(*aGenerator);
    // One driver context is shared by every face, and the faces are converted in list order.
    for (const auto& anEntity : aFaces) {
      opencascade::handle<Standard_Transient> aResult;
      PasteEntity(anEntity, aResult, aContext);
    }
  } catch (const std::bad_alloc&) {
    // A failed allocation is rethrown so that libFuzzer reports it, while other standard
    // exceptions only end this input.
    throw;
  } catch (const std::exception&) {
  }
  return 0;
}
