// telva-inspect creo-model FILE: the parsed model of one Creo file: entities per class, the groups of
// entities that share an id, the entities without an id, the references that did not resolve, and a
// few consistency counts (faces with their geometry and loops, edges with their faces, members with
// their files).
#include "Inspect_Command.hxx"
#include "Inspect_LogLines.hxx"

#include <CreoBase_Model.hxx>
#include <CreoBase_VoidEntityVisitor.hxx>
#include <CreoBase_ModelBuilder.hxx>
#include <CreoImpl_FileKeys.hxx>
#include <CreoRM_Parser.hxx>
#include <CreoSchema_CompoundEntity.hxx>
#include <CreoSchema_Contour.hxx>
#include <CreoSchema_Edge.hxx>
#include <CreoSchema_Geomlists.hxx>
#include <CreoSchema_Member.hxx>
#include <CreoSchema_PglSegment.hxx>
#include <CreoSchema_Quilt.hxx>
#include <CreoSchema_BaseArc.hxx>
#include <CreoSchema_Body.hxx>
#include <CreoSchema_Conic.hxx>
#include <CreoSchema_CylindricalSplineSurface.hxx>
#include <CreoSchema_FilletSurface.hxx>
#include <CreoSchema_Line.hxx>
#include <CreoSchema_Nurbs.hxx>
#include <CreoSchema_RevolutionSurface.hxx>
#include <CreoSchema_RuledSurface.hxx>
#include <CreoSchema_Spline.hxx>
#include <CreoSchema_SplineSurface.hxx>
#include <CreoSchema_Surface.hxx>
#include <CreoSchema_TabulatedCylinder.hxx>
#include <CreoSchema_Unit.hxx>

#include <telva/Base_ProgressStatus.hxx>

#include <boost/core/demangle.hpp>

#include <map>
#include <ostream>
#include <set>
#include <typeinfo>

namespace {

using namespace telva;
using namespace telva::internal;

// Returns the demangled dynamic class with its namespaces stripped; this name keys every per-class
// count in this file.
std::string ClassName(const CreoSchema_Entity& theEntity)
{
  std::string aName = boost::core::demangle(typeid(theEntity).name());
  const std::size_t aColon = aName.rfind("::");
  return aColon == std::string::npos ? aName : aName.substr(aColon + 2);
}

// Copies the bytes unchanged.
std::string Text(const telva_string& theText)
{
  return std::string(theText.data(), theText.size());
}

//! The entities of the table, compound members one by one, and the compounds themselves.
struct TableContent
{
  // Holds every entity of the id table, with each compound replaced by its children; the compounds
  // themselves are left out.
  std::vector<CreoSchema_Entity*> Entities;
  // Keyed by the run-length signature from CollectTable, so compounds with the same layout of
  // children share one count.
  std::map<std::string, std::size_t> Groups; // signature -> count
  std::size_t Compounds = 0;
};

// Makes one pass over the id index. Plain entities go straight to Entities, while each compound
// adds its children there and one count to the group of its signature.
TableContent CollectTable(const CreoBase_Model& theModel)
{
  TableContent aContent;
  for (const auto& anElement : theModel.Entities().get<CreoBase_Model::ById>()) {
    const auto* aGroup = dynamic_cast<const CreoSchema_CompoundEntity*>(anElement.Entity.get());
    if (!aGroup) {
      aContent.Entities.push_back(anElement.Entity.get());
      continue;
    }
    ++aContent.Compounds;
    // Runs of one class are written once with their length ("Edge*3"): a group may hold thousands.
    std::string aSignature, aRunClass;
    std::size_t aRun = 0;
    // Appends the finished run as "Class" or "Class*n", joined by '+'. For example, Edge, Edge,
    // Edge, Surface gives "Edge*3+Surface". A run of zero adds nothing.
    auto aCloseRun = [&]() {
      if (aRun != 0) {
        aSignature += (aSignature.empty() ? "" : "+") + aRunClass + (aRun > 1 ? "*" + std::to_string(aRun) : "");
      }
    };
    for (const auto& aChild : aGroup->Children()) {
      aContent.Entities.push_back(aChild.get());
      const std::string aClass = ClassName(*aChild);
      // The run class starts empty, so the first child always closes an empty run, which adds
      // nothing.
      if (aClass != aRunClass) {
        aCloseRun();
        aRunClass = aClass;
        aRun = 0;
      }
      ++aRun;
    }
    aCloseRun();
    // A compound with no children falls under the empty signature.
    ++aContent.Groups[aSignature];
  }
  return aContent;
}

//! Counts, per class, the sub-entities that a face owns below its primitive surface (curves of swept
//! and fillet surfaces, nested spline surfaces, control points).
class OwnedCounter : public CreoBase_VoidEntityVisitor<true>
{
public:
  using CreoBase_VoidEntityVisitor<true>::Visit;
  using CreoBase_VoidEntityVisitor<true>::VisitEnter;

  void Visit(CreoSchema_BaseArc& theEntity) override { Count(theEntity); }
  void Visit(CreoSchema_Conic& theEntity) override { Count(theEntity); }
  void Visit(CreoSchema_Line& theEntity) override { Count(theEntity); }
  void Visit(CreoSchema_Nurbs& theEntity) override
  {
    Count(theEntity);
    // Control points are added whether or not this spline lies below a nested surface.
    myCounts["CreoSchema_Point"] += theEntity.controlPoints.size();
  }
  void Visit(CreoSchema_Spline& theEntity) override { Count(theEntity); }
  void Visit(CreoSchema_SplineSurface& theEntity) override { Count(theEntity); }
  // Entering one of these surfaces makes everything visited below it count as owned.
  bool VisitEnter(CreoSchema_CylindricalSplineSurface& theEntity) override { return Nested(theEntity); }
  bool VisitEnter(CreoSchema_FilletSurface& theEntity) override { return Nested(theEntity); }
  bool VisitEnter(CreoSchema_RevolutionSurface& theEntity) override { return Nested(theEntity); }
  bool VisitEnter(CreoSchema_RuledSurface& theEntity) override { return Nested(theEntity); }
  bool VisitEnter(CreoSchema_TabulatedCylinder& theEntity) override { return Nested(theEntity); }
  //! Loops are not nested geometry; the visit of a face reaches its primitive surface only.
  bool VisitEnter(CreoSchema_Surface& theEntity) override
  {
    // Depth restarts at zero for each face, so counts below one face's swept surface do not spill
    // into the next. Returning false stops the default descent.
    myDepth = 0;
    if (theEntity.srf_prim_ptr) {
      theEntity.srf_prim_ptr->Accept(*this);
    }
    return false;
  }

  std::map<std::string, std::size_t> myCounts;

private:
  void Count(CreoSchema_Entity& theEntity)
  {
    // At depth zero the entity is the face's primitive itself, which PrintTopology already tallies
    // as a primitive.
    if (myDepth > 0) {
      ++myCounts[ClassName(theEntity)];
    }
  }
  bool Nested(CreoSchema_Entity&)
  {
    // The depth only grows within a face, and returning true lets the visitor continue into the
    // surface's members.
    ++myDepth;
    return true;
  }

  int myDepth = 0;
};

// True when either face slot of the edge names theFace.
bool Bounds(const CreoSchema_Edge& theEdge, const CreoSchema_Surface* theFace)
{
  return theEdge.crv_hdr_geom_ptr[0] == theFace || theEdge.crv_hdr_geom_ptr[1] == theFace;
}

// Classifies each table entity once as face, edge or quilt. It then checks the records without id
// and the face chains of the bodies and the geometry lists.
void PrintTopology(const TableContent& theContent, const CreoBase_Model& theModel, std::ostream& theOut)
{
  std::size_t aFaces = 0, aWithPrimitive = 0, aWithLoops = 0, aLoops = 0, aLoopEnds = 0, aLoopsOfFace = 0;
  std::size_t anEdges = 0, aTwoFaces = 0, aOneFace = 0, aQuilts = 0, aQuiltsWithFace = 0;
  std::map<std::string, std::size_t> aPrimitives;
  std::set<const CreoSchema_Surface*> aFaceSet;
  OwnedCounter anOwned;
  for (CreoSchema_Entity* anEntity : theContent.Entities) {
    if (auto* aFace = dynamic_cast<CreoSchema_Surface*>(anEntity)) {
      // Every face goes through the one owned counter, which sums its tallies across all faces.
      aFace->Accept(anOwned);
      ++aFaces;
      aFaceSet.insert(aFace);
      if (aFace->srf_prim_ptr) {
        ++aWithPrimitive;
        ++aPrimitives[ClassName(*aFace->srf_prim_ptr)];
      }
      aWithLoops += aFace->contours.empty() ? 0 : 1;
      for (const auto& aLoop : aFace->contours) {
        // Every face ends its list with an empty entry, which is no contour.
        if (!aLoop || !aLoop->frst_cntr_crv_hdr_ptr) {
          ++aLoopEnds;
          continue;
        }
        ++aLoops;
        // A contour counts when its first edge names this face in either slot.
        aLoopsOfFace += Bounds(*aLoop->frst_cntr_crv_hdr_ptr, aFace) ? 1 : 0;
      }
    } else if (const auto* anEdge = dynamic_cast<const CreoSchema_Edge*>(anEntity)) {
      ++anEdges;
      // The number of filled face slots, 0 to 2, splits the edges into those naming two faces and
      // those naming one.
      const int aCount = (anEdge->crv_hdr_geom_ptr[0] ? 1 : 0) + (anEdge->crv_hdr_geom_ptr[1] ? 1 : 0);
      aTwoFaces += aCount == 2 ? 1 : 0;
      aOneFace += aCount == 1 ? 1 : 0;
    } else if (const auto* aQuilt = dynamic_cast<const CreoSchema_Quilt*>(anEntity)) {
      ++aQuilts;
      aQuiltsWithFace += aQuilt->first_geom_ptr ? 1 : 0;
    }
  }
  theOut << "faces: total=" << aFaces << " with-primitive=" << aWithPrimitive << " with-loops=" << aWithLoops
         << "\n";
  for (const auto& aPrimitive : aPrimitives) {
    theOut << "primitive " << aPrimitive.first << " " << aPrimitive.second << "\n";
  }
  for (const auto& aNested : anOwned.myCounts) {
    theOut << "nested " << aNested.first << " " << aNested.second << "\n";
  }
  theOut << "loops: contours=" << aLoops << " empty-ends=" << aLoopEnds << " edge-bounds-its-face=" << aLoopsOfFace
         << "\n";
  theOut << "edges: total=" << anEdges << " two-faces=" << aTwoFaces << " one-face=" << aOneFace << "\n";
  theOut << "quilts: total=" << aQuilts << " with-first-face=" << aQuiltsWithFace << "\n";

  std::size_t aSegments = 0, aSegmentsWithFace = 0;
  for (const auto& anEntity : theModel.UnnumberedEntities()) {
    if (const auto* aSegment = dynamic_cast<const CreoSchema_PglSegment*>(anEntity.get())) {
      ++aSegments;
      // A segment counts only when its surface is one of the faces collected above from the id
      // table.
      aSegmentsWithFace += aSegment->surface && aFaceSet.count(aSegment->surface) != 0 ? 1 : 0;
    }
  }
  theOut << "pgl-segments: total=" << aSegments << " with-face=" << aSegmentsWithFace << "\n";

  // The solid's chains of faces along next_geom_ptr, each face counted once: from the geometry lists'
  // first face, else from each body's first face (newer files name it only there).
  std::set<const CreoSchema_Surface*> aChained;
  // Follows next_geom_ptr until it reaches a null or a face already in aChained. This ends cycles
  // and counts a face shared by chains only once. It returns the number of faces newly added.
  auto aWalk = [&aChained](const CreoSchema_Surface* theFirst) {
    std::size_t aCount = 0;
    for (const CreoSchema_Surface* aFace = theFirst; aFace && aChained.insert(aFace).second;
         aFace = aFace->next_geom_ptr) {
      ++aCount;
    }
    return aCount;
  };
  std::size_t aBodiesWithFace = 0, aBodyFaces = 0;
  // aChained is shared over all bodies, so bodies whose chains meet do not count their common
  // faces twice.
  for (const CreoSchema_Body* aBody : theModel.Bodies()) {
    aBodiesWithFace += aBody->first_geom_ptr ? 1 : 0;
    aBodyFaces += aWalk(aBody->first_geom_ptr);
  }
  theOut << "bodies: total=" << theModel.Bodies().size() << " with-first-face=" << aBodiesWithFace << "\n";
  for (const auto& anEntity : theModel.UnnumberedEntities()) {
    const auto* aLists = dynamic_cast<const CreoSchema_Geomlists*>(anEntity.get());
    if (!aLists) {
      continue;
    }
    // A geometry list without its own first face reports the bodies' total. With one, the set is
    // cleared and that chain alone is counted, e.g. 38 faces instead of the bodies' 40.
    std::size_t aChainFaces = aBodyFaces;
    if (aLists->frst_geom_ptr) {
      aChained.clear();
      aChainFaces = aWalk(aLists->frst_geom_ptr);
    }
    theOut << "geomlists: first-face=" << (aLists->frst_geom_ptr ? "yes" : "no")
           << " first-quilt=" << (aLists->first_quilt_ptr ? "yes" : "no") << " chain-faces=" << aChainFaces << "\n";
  }
}

void PrintRecords(const TableContent& theContent, const CreoBase_Model& theModel, const Base_UTF16String& thePath,
                  std::ostream& theOut)
{
  for (const auto& anEntity : theModel.UnnumberedEntities()) {
    if (const auto* aUnit = dynamic_cast<const CreoSchema_Unit*>(anEntity.get())) {
      theOut << "unit " << Text(aUnit->name) << " unit_type=" << aUnit->unit_type << " factor=" << aUnit->factor
             << "\n";
    }
  }
  for (CreoSchema_Entity* anEntity : theContent.Entities) {
    const auto* aMember = dynamic_cast<const CreoSchema_Member*>(anEntity);
    if (!aMember) {
      continue;
    }
    // The file name is built from the member's name and type. A member is found only with a
    // non-empty name and a path returned by the lookup beside thePath.
    const telva_string aFileName = MemberFileName(aMember->name, aMember->type);
    const bool aFound = !aFileName.empty() && !FindMemberFile(thePath, aFileName).Path.IsEmpty();
    theOut << "member " << Text(aMember->name) << " type=" << aMember->type << " file=" << Text(aFileName) << " "
           << (aFound ? "found" : "missing") << "\n";
  }
}

int Run(const std::vector<std::string>& theArgs, std::ostream& theOut)
{
  if (theArgs.size() != 1) {
    return Inspect_Usage;
  }
  const Base_UTF16String aPath(theArgs[0]);
  theOut << "file: " << theArgs[0] << "\n";
  Inspect_LogLines aLog;
  const CreoBase_ModelBuilder aBuilder;
  CreoRM_Parser aParser(Base_ProgressStatus(), aBuilder);
  // Null when parsing gives no model; the captured lines are printed anyway.
  const std::shared_ptr<CreoBase_Model> aModel = ParseWithStandardSections(aParser, aPath);
  if (!aModel) {
    theOut << "no model\n";
    aLog.Print(theOut);
    return Inspect_NoModel;
  }
  theOut << "kind: " << aModel->Kind() << "\n";

  // Compounds are expanded here, so the class counts below cover their children and not the
  // compounds.
  const TableContent aContent = CollectTable(*aModel);
  std::map<std::string, std::size_t> aClasses;
  for (CreoSchema_Entity* anEntity : aContent.Entities) {
    ++aClasses[ClassName(*anEntity)];
  }
  // Counts entries of the id table, where a compound counts once; this differs from the expanded
  // class counts that follow.
  theOut << "ids: " << aModel->Entities().size() << "\n";
  for (const auto& aClass : aClasses) {
    theOut << "class " << aClass.first << " " << aClass.second << "\n";
  }
  theOut << "compounds: " << aContent.Compounds << "\n";
  for (const auto& aGroup : aContent.Groups) {
    theOut << "compound " << aGroup.first << " " << aGroup.second << "\n";
  }
  std::map<std::string, std::size_t> anUnnumbered;
  for (const auto& anEntity : aModel->UnnumberedEntities()) {
    ++anUnnumbered[ClassName(*anEntity)];
  }
  theOut << "without-id: " << aModel->UnnumberedEntities().size() << "\n";
  for (const auto& aClass : anUnnumbered) {
    theOut << "without-id " << aClass.first << " " << aClass.second << "\n";
  }
  std::size_t anUnresolved = 0;
  // Each entry pairs a key with a count; it is printed as is and summed for the summary.
  for (const auto& aField : aModel->UnresolvedReferences()) {
    theOut << "unresolved " << aField.first << " " << aField.second << "\n";
    anUnresolved += aField.second;
  }

  // Prints the topology checks first, then the units and members, then the captured lines.
  PrintTopology(aContent, *aModel, theOut);
  PrintRecords(aContent, *aModel, aPath, theOut);

  aLog.Print(theOut);
  // The total is the expanded table entities plus the entities without id; the compound entities
  // themselves are not included.
  theOut << "summary: entities=" << aContent.Entities.size() + aModel->UnnumberedEntities().size()
         << " compounds=" << aContent.Compounds << " unresolved=" << anUnresolved << "\n";
  return Inspect_Ok;
}

// Registered with the command list during static initialisation.
const Inspect_Command theCommand("creo-model",
                                 "creo-model FILE         parsed Creo model: entities, id groups, references",
                                 Run);

} // namespace
