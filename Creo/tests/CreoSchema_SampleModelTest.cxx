// The parsed models of the real sample files: what each sample set holds, looked at as the geometry
// and assembly stages will use it.
#include "CreoTestSupport.hxx"

#include <CreoBase_Model.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoImpl_FileKeys.hxx>
#include <CreoRM_Parser.hxx>
#include <CreoSchema_Body.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_Contour.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_ElementColor.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Geomlists.hxx>
#include <CreoSchema_Member.hxx>
#include <CreoSchema_PglSegment.hxx>
#include <CreoSchema_Quilt.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>
#include <CreoSchema_Unit.hxx>

#include <telva/Base_ProgressStatus.hxx>

#include <gtest/gtest.h>

#include <map>
#include <set>

using namespace telva;
using namespace telva::internal;

namespace {

//! What one sample set's parsed models hold, summed over its files.
struct SetSummary
{
  std::size_t Models = 0, NoModel = 0;
  std::size_t Faces = 0, FacesWithPrimitive = 0, NestedComplete = 0, NestedSurfaces = 0;
  std::size_t LoopsWithEdge = 0, LoopsBoundingTheirFace = 0;
  std::size_t Edges = 0, EdgesWithFirstFace = 0;
  std::size_t Quilts = 0, QuiltsWithFace = 0, Segments = 0, SegmentsWithFace = 0;
  std::size_t Members = 0, MembersFound = 0, ElementColors = 0, ModelsWithLengthUnit = 0;
  std::size_t SolidChains = 0, Bodies = 0, BodiesWithFace = 0, BodyChains = 0, EdgesWithTwoFaces = 0;
  std::map<std::string, std::size_t> Unresolved;
};

//! Whether the owned geometry that a primitive surface needs is there.
bool NestedComplete(const CreoSchema_PrimitiveSurface& theSurface, bool& theNested)
{
  theNested = true;
  if (const auto* aCylSpline = dynamic_cast<const CreoSchema_CylindricalSplineSurface*>(&theSurface)) {
    return bool(aCylSpline->splsrf);
  }
  if (const auto* aFillet = dynamic_cast<const CreoSchema_FilletSurface*>(&theSurface)) {
    return aFillet->pnt_spline && aFillet->ctr_spline && aFillet->tan_spline;
  }
  if (const auto* aRevolved = dynamic_cast<const CreoSchema_RevolutionSurface*>(&theSurface)) {
    return bool(aRevolved->curve);
  }
  if (const auto* aTabulated = dynamic_cast<const CreoSchema_TabulatedCylinder*>(&theSurface)) {
    return bool(aTabulated->curve);
  }
  theNested = false;
  return true;
}

void Summarise(const CreoBase_Model& theModel, const boost::filesystem::path& thePath, SetSummary& theSummary)
{
  ++theSummary.Models;
  std::vector<const CreoSchema_Entity*> anEntities;
  for (const auto& anElement : theModel.Entities()) {
    if (const auto* aGroup = dynamic_cast<const CreoSchema_CompoundEntity*>(anElement.Entity.get())) {
      for (const auto& aChild : aGroup->Children()) {
        anEntities.push_back(aChild.get());
      }
    } else {
      anEntities.push_back(anElement.Entity.get());
    }
  }
  for (const auto& anEntity : theModel.UnnumberedEntities()) {
    anEntities.push_back(anEntity.get());
  }
  bool aLengthUnit = false;
  for (const CreoSchema_Entity* anEntity : anEntities) {
    if (const auto* aFace = dynamic_cast<const CreoSchema_Surface*>(anEntity)) {
      ++theSummary.Faces;
      if (aFace->srf_prim_ptr) {
        ++theSummary.FacesWithPrimitive;
        bool aNested = false;
        theSummary.NestedComplete += NestedComplete(*aFace->srf_prim_ptr, aNested) && aNested ? 1 : 0;
        theSummary.NestedSurfaces += aNested ? 1 : 0;
      }
      for (const auto& aLoop : aFace->contours) {
        if (const CreoSchema_Edge* anEdge = aLoop->frst_cntr_crv_hdr_ptr) {
          ++theSummary.LoopsWithEdge;
          theSummary.LoopsBoundingTheirFace +=
            anEdge->crv_hdr_geom_ptr[0] == aFace || anEdge->crv_hdr_geom_ptr[1] == aFace ? 1 : 0;
        }
      }
    } else if (const auto* anEdge = dynamic_cast<const CreoSchema_Edge*>(anEntity)) {
      ++theSummary.Edges;
      theSummary.EdgesWithFirstFace += anEdge->crv_hdr_geom_ptr[0] ? 1 : 0;
      theSummary.EdgesWithTwoFaces += anEdge->crv_hdr_geom_ptr[0] && anEdge->crv_hdr_geom_ptr[1] ? 1 : 0;
    } else if (const auto* aQuilt = dynamic_cast<const CreoSchema_Quilt*>(anEntity)) {
      ++theSummary.Quilts;
      theSummary.QuiltsWithFace += aQuilt->first_geom_ptr ? 1 : 0;
    } else if (const auto* aSegment = dynamic_cast<const CreoSchema_PglSegment*>(anEntity)) {
      ++theSummary.Segments;
      theSummary.SegmentsWithFace += aSegment->surface ? 1 : 0;
    } else if (const auto* aMember = dynamic_cast<const CreoSchema_Member*>(anEntity)) {
      ++theSummary.Members;
      const telva_string aFileName = MemberFileName(aMember->name, aMember->type);
      theSummary.MembersFound +=
        !aFileName.empty() && !FindMemberFile(Base_UTF16String(thePath.string()), aFileName).Path.IsEmpty() ? 1 : 0;
    } else if (dynamic_cast<const CreoSchema_ElementColor*>(anEntity)) {
      ++theSummary.ElementColors;
    } else if (const auto* aUnit = dynamic_cast<const CreoSchema_Unit*>(anEntity)) {
      aLengthUnit = aLengthUnit || (aUnit->unit_type == 0 && aUnit->factor > 0.0);
    } else if (const auto* aLists = dynamic_cast<const CreoSchema_Geomlists*>(anEntity)) {
      // The solid's faces are chained from the first one; count the parts whose chain is there.
      std::set<const CreoSchema_Surface*> aSeen;
      for (const CreoSchema_Surface* aFace = aLists->frst_geom_ptr; aFace && aSeen.insert(aFace).second;
           aFace = aFace->next_geom_ptr) {
      }
      theSummary.SolidChains += aSeen.size() > 1 ? 1 : 0;
    }
  }
  theSummary.ModelsWithLengthUnit += aLengthUnit ? 1 : 0;
  for (const CreoSchema_Body* aBody : theModel.Bodies()) {
    ++theSummary.Bodies;
    theSummary.BodiesWithFace += aBody->first_geom_ptr ? 1 : 0;
    std::set<const CreoSchema_Surface*> aSeen;
    for (const CreoSchema_Surface* aFace = aBody->first_geom_ptr; aFace && aSeen.insert(aFace).second;
         aFace = aFace->next_geom_ptr) {
    }
    theSummary.BodyChains += aSeen.size() > 1 ? 1 : 0;
  }
  for (const auto& aField : theModel.UnresolvedReferences()) {
    theSummary.Unresolved[aField.first] += aField.second;
  }
}

} // namespace

TEST(CreoSchema_Samples, EverySampleThatDecodesBuildsAConsistentParsedModel)
{
  const std::vector<boost::filesystem::path> aFiles = CreoTest::SampleFiles();
  if (aFiles.empty()) {
    GTEST_SKIP() << "the Creo sample files are absent";
  }
  std::map<std::string, SetSummary> aSets;
  const CreoBase_ModelBuilder aBuilder;
  for (const boost::filesystem::path& aPath : aFiles) {
    CreoRM_Parser aParser(Base_ProgressStatus(), aBuilder);
    const std::shared_ptr<CreoBase_Model> aModel =
      ParseWithStandardSections(aParser, Base_UTF16String(aPath.string()));
    SetSummary& aSummary = aSets[aPath.parent_path().filename().string()];
    if (!aModel) {
      ++aSummary.NoModel;
      continue;
    }
    Summarise(*aModel, aPath, aSummary);
  }
  ASSERT_EQ(9u, aSets.size());

  // Creo 3 parts and assemblies: every face carries its geometry, and the owned curves and spline
  // surfaces of swept, fillet and cylindrical spline surfaces are there; loops start at an edge of
  // their own face except where a replaced face keeps the id of a live edge.
  const SetSummary& aSkateboard = aSets["skateboard-creo3"];
  EXPECT_EQ(25u, aSkateboard.Models);
  EXPECT_EQ(0u, aSkateboard.NoModel);
  EXPECT_EQ(1137u, aSkateboard.Faces);
  EXPECT_EQ(aSkateboard.Faces, aSkateboard.FacesWithPrimitive);
  EXPECT_EQ(118u, aSkateboard.NestedSurfaces);
  EXPECT_EQ(aSkateboard.NestedSurfaces, aSkateboard.NestedComplete);
  EXPECT_EQ(4037u, aSkateboard.Edges);
  EXPECT_EQ(4036u, aSkateboard.EdgesWithFirstFace) << "one edge of the file names no first face";
  EXPECT_EQ(839u, aSkateboard.LoopsWithEdge);
  EXPECT_EQ(816u, aSkateboard.LoopsBoundingTheirFace);
  EXPECT_EQ(356u, aSkateboard.SegmentsWithFace);
  EXPECT_EQ(13u, aSkateboard.SolidChains) << "the solid faces of each of the 13 parts are chained";
  EXPECT_EQ(43u, aSkateboard.Members);
  EXPECT_EQ(aSkateboard.Members, aSkateboard.MembersFound);
  EXPECT_EQ(aSkateboard.Models, aSkateboard.ModelsWithLengthUnit);
  EXPECT_EQ((std::map<std::string, std::size_t>{{"id", 62}}), aSkateboard.Unresolved)
    << "only pgl segments name ids outside the solid's faces";
  EXPECT_EQ(0u, aSkateboard.Bodies) << "Creo 3 files have no body list";

  // Creo 7 to 10: faces of the solid live in ActDatums too, and the first face of each solid is named
  // only by the body list. Every edge names existing faces, every face chain runs on, and each part's
  // body starts a chain; the body of an assembly has no face, nor has the body of one of the two Creo 9
  // fastener parts.
  struct NewerSet
  {
    const char* Name;
    std::size_t Models, Bodies, BodiesWithFace, EdgesWithTwoFaces;
  };
  for (const NewerSet& aCase : {NewerSet{"robotic-arm-creo7", 21, 21, 17, 7152},
                                NewerSet{"solartracker-creo8", 7, 7, 7, 2843},
                                NewerSet{"fasteners-creo9", 2, 2, 1, 735},
                                NewerSet{"imported-creo9", 1, 1, 1, 5737},
                                NewerSet{"gear-creo9", 1, 1, 1, 148},
                                NewerSet{"bought-parts-creo10", 4, 4, 4, 5438}}) {
    const SetSummary& aSet = aSets[aCase.Name];
    EXPECT_EQ(aCase.Models, aSet.Models) << aCase.Name;
    for (const char* aField : {"crv_hdr_geom_ptr[0]", "crv_hdr_geom_ptr[1]", "next_geom_ptr", "first_geom_ptr"}) {
      EXPECT_EQ(0u, aSet.Unresolved.count(aField)) << aCase.Name << " " << aField;
    }
    EXPECT_EQ(aCase.EdgesWithTwoFaces, aSet.EdgesWithTwoFaces) << aCase.Name;
    EXPECT_EQ(aCase.Bodies, aSet.Bodies) << aCase.Name;
    EXPECT_EQ(aCase.BodiesWithFace, aSet.BodiesWithFace) << aCase.Name;
    EXPECT_EQ(aSet.BodiesWithFace, aSet.BodyChains) << aCase.Name;
    EXPECT_EQ(0u, aSet.SolidChains) << aCase.Name << ": the geometry lists name no first face";
  }

  const SetSummary& aSkid = aSets["vahana-skid-creo3"];
  EXPECT_EQ(4u, aSkid.Models);
  EXPECT_EQ(135u, aSkid.Faces);
  EXPECT_EQ(aSkid.Faces, aSkid.FacesWithPrimitive);
  EXPECT_EQ(8u, aSkid.NestedComplete);
  EXPECT_EQ(206u, aSkid.Edges);
  EXPECT_EQ(66u, aSkid.LoopsWithEdge);
  EXPECT_EQ(aSkid.LoopsWithEdge, aSkid.LoopsBoundingTheirFace);
  EXPECT_EQ(11u, aSkid.Quilts);
  EXPECT_EQ(aSkid.Quilts, aSkid.QuiltsWithFace);
  EXPECT_EQ(4u, aSkid.Members);
  EXPECT_EQ(aSkid.Members, aSkid.MembersFound);
  EXPECT_EQ(aSkid.Models, aSkid.ModelsWithLengthUnit);

  // Wildfire files keep their geometry in sections that are not decoded: no faces, so the solid's and
  // the segments' face ids stay unresolved; members, colours and units are read. The two 2001 files
  // have a directory the reader does not cover.
  const SetSummary& anEquiso = aSets["equiso-proe2001-wf5"];
  EXPECT_EQ(28u, anEquiso.Models);
  EXPECT_EQ(2u, anEquiso.NoModel);
  EXPECT_EQ(0u, anEquiso.Faces);
  EXPECT_EQ(37u, anEquiso.Members);
  EXPECT_EQ(anEquiso.Members, anEquiso.MembersFound);
  EXPECT_EQ(15396u, anEquiso.ElementColors);
  EXPECT_EQ(anEquiso.Models, anEquiso.ModelsWithLengthUnit);
  EXPECT_EQ(0u, anEquiso.SegmentsWithFace);
}
