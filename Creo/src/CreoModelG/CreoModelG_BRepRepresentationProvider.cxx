/*
 * Builds the boundary representation of a Creo part for the document. The first Feed on a shared
 * result converts the part's solid and sheet quilt surfaces through the face generator, groups the
 * faces into connected shells, heals them when the parameters ask for it, makes solids of closed
 * shells, and stores the shapes with a table from surface id to faces. Every other Feed on that
 * result copies the shapes and maps the table onto the copies, so each representation owns its
 * shapes. Each Feed then colours faces, occurrence appearances first and part appearances unless
 * suppressed. A surface that fails to convert is logged and dropped, not the whole part.
 */
#include <CreoModelG_BRepRepresentationProvider.hxx>

#include <CreoModelG_Cancelled.hxx>
#include <CreoModelG_FaceGenerator.hxx>
#include <CreoModelG_StructuredPartModel.hxx>

#include <telva/Algo_FixShape.hxx>
#include <telva/Algo_Shape.hxx>
#include <telva/Base_Exception.hxx>
#include <telva/Base_Helper.hxx>
#include <telva/Base_Logger.hxx>
#include <telva/Base_ProgressScope.hxx>
#include <telva/ModelData_ModelImpl.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepClass3d_SolidClassifier.hxx>
#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_ListIteratorOfListOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>

#include <algorithm>
#include <memory>
#include <mutex>
#include <new>
#include <unordered_set>
#include <vector>

namespace telva {
namespace internal {

namespace {

// The same text goes to the pass's failure record and to the log.
const char THE_SURFACE_FAILED[] = "Conversion of creo surface is failed.";
//! Most (void, lump) pairs whose nesting is checked in one body: real bodies have a few voids.
const double THE_MAX_NESTING_CHECKS = 100000.0;

//! A face gives itself, a compound its faces; anything else nothing.
CreoModelG_ShapeList FacesOfShape(const TopoDS_Shape& theShape)
{
  // A null shape gives no faces; a shell or solid gives none either.
  CreoModelG_ShapeList aFaces;
  if (theShape.IsNull()) {
    return aFaces;
  }
  if (theShape.ShapeType() == TopAbs_FACE) {
    aFaces.push_back(theShape);
  } else if (theShape.ShapeType() == TopAbs_COMPOUND) {
    for (TopExp_Explorer anExp(theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
      aFaces.push_back(anExp.Current());
    }
  }
  return aFaces;
}

//! What theFaces became after healing: a removed face nothing, a face split into a shell or compound its
//! parts.
CreoModelG_ShapeList ThroughHistory(const CreoModelG_ShapeList& theFaces,
                                    const opencascade::handle<BRepTools_ReShape>& theHistory)
{
  // Without a healing history the faces are taken as they are.
  if (theHistory.IsNull()) {
    return theFaces;
  }
  CreoModelG_ShapeList aResult;
  for (const TopoDS_Shape& aFace : theFaces) {
    // A null result means healing removed the face.
    const TopoDS_Shape aValue = theHistory->Apply(aFace, TopAbs_SHAPE);
    if (aValue.IsNull()) {
      continue;
    }
    if (aValue.ShapeType() == TopAbs_SHELL || aValue.ShapeType() == TopAbs_COMPOUND) {
      for (TopoDS_Iterator anIter(aValue); anIter.More(); anIter.Next()) {
        aResult.push_back(anIter.Value());
      }
    } else {
      aResult.push_back(aValue);
    }
  }
  return aResult;
}

//! theShell as it stands when its faces hang together through shared edges; otherwise a compound of
//! one shell per connected group, each in the order of its first face: a shell must be connected.
TopoDS_Shape ConnectedShells(const TopoDS_Shell& theShell)
{
  // The map numbers faces from 1, so the parent table has one slot more than there are faces, and
  // slot 0 is unused.
  TopTools_IndexedMapOfShape aFaces;
  TopExp::MapShapes(theShell, TopAbs_FACE, aFaces);
  // Fewer than two faces cannot fall apart.
  if (aFaces.Extent() < 2) {
    return theShell;
  }
  std::vector<int> aParents(std::size_t(aFaces.Extent()) + 1);
  for (std::size_t anIndex = 0; anIndex < aParents.size(); ++anIndex) {
    aParents[anIndex] = int(anIndex);
  }
  // Union-find root lookup; path halving keeps later lookups short.
  const auto aRoot = [&aParents](int theFace) {
    while (aParents[std::size_t(theFace)] != theFace) {
      aParents[std::size_t(theFace)] = aParents[std::size_t(aParents[std::size_t(theFace)])];
      theFace = aParents[std::size_t(theFace)];
    }
    return theFace;
  };
  TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
  TopExp::MapShapesAndAncestors(theShell, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
  // Every edge joins all the faces that share it. The larger root is linked under the smaller, so
  // a group's root is its lowest face index: an edge of faces 2 and 3 sets parent 3 to 2, and a
  // later edge of faces 1 and 3 sets parent 2 to 1.
  for (Standard_Integer anEdge = 1; anEdge <= anEdgeFaces.Extent(); ++anEdge) {
    const TopTools_ListOfShape& aList = anEdgeFaces(anEdge);
    const int aFirst = aRoot(aFaces.FindIndex(aList.First()));
    for (TopTools_ListIteratorOfListOfShape anIter(aList); anIter.More(); anIter.Next()) {
      const int anOther = aRoot(aFaces.FindIndex(anIter.Value()));
      if (anOther != aFirst) {
        aParents[std::size_t(std::max(anOther, aFirst))] = std::min(anOther, aFirst);
      }
    }
  }
  std::vector<TopoDS_Shell> aShells(aParents.size());
  std::vector<int> anOrder;
  BRep_Builder aBuilder;
  // Walking the shell's own faces keeps their order, and a group's shell is made at its first
  // face.
  for (TopoDS_Iterator anIter(theShell); anIter.More(); anIter.Next()) {
    const int aGroup = aRoot(aFaces.FindIndex(anIter.Value()));
    if (aShells[std::size_t(aGroup)].IsNull()) {
      aBuilder.MakeShell(aShells[std::size_t(aGroup)]);
      anOrder.push_back(aGroup);
    }
    aBuilder.Add(aShells[std::size_t(aGroup)], anIter.Value());
  }
  // One group means the shell was connected and is returned unchanged.
  if (anOrder.size() < 2) {
    return theShell;
  }
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  for (const int aGroup : anOrder) {
    aBuilder.Add(aCompound, aShells[std::size_t(aGroup)]);
  }
  return aCompound;
}

//! The solid of theShells; null when it cannot be made.
TopoDS_Solid MakeSolid(const std::vector<TopoDS_Shell>& theShells)
{
  BRepBuilderAPI_MakeSolid aMaker;
  for (const TopoDS_Shell& aShell : theShells) {
    aMaker.Add(aShell);
  }
  aMaker.Build();
  return aMaker.IsDone() ? aMaker.Solid() : TopoDS_Solid();
}

//! The solids of the closed shells of theShape: one per shell that bounds material, holding as voids
//! the shells (turned inwards) that lie inside it. A body that falls into separate closed lumps thus
//! gives a compound of solids, where one solid of several outer shells would not be valid. A single
//! shell makes a single solid. Null when a solid cannot be made.
TopoDS_Shape SolidsOfClosedShells(const TopoDS_Shape& theShape)
{
  std::vector<TopoDS_Shell> aShells;
  for (TopExp_Explorer anExp(theShape, TopAbs_SHELL); anExp.More(); anExp.Next()) {
    aShells.push_back(TopoDS::Shell(anExp.Current()));
  }
  // No shell gives null; one shell makes its solid directly, with no nesting to sort.
  if (aShells.size() < 2) {
    return aShells.empty() ? TopoDS_Shape() : TopoDS_Shape(MakeSolid(aShells));
  }
  struct Lump
  {
    std::vector<TopoDS_Shell> Shells;
    TopoDS_Solid Solid;
    Bnd_Box Box;
    std::unique_ptr<BRepClass3d_SolidClassifier> Classifier;
  };
  std::vector<Lump> anOuters, aVoids;
  for (const TopoDS_Shell& aShell : aShells) {
    Lump aLump;
    aLump.Shells.push_back(aShell);
    aLump.Solid = MakeSolid(aLump.Shells);
    // One shell that makes no solid fails the whole body; the caller then keeps the shells.
    if (aLump.Solid.IsNull()) {
      return TopoDS_Shape();
    }
    // The box lets the nesting check pass over outer lumps cheaply before classifying a point.
    BRepBndLib::Add(aShell, aLump.Box, Standard_False);
    aLump.Classifier.reset(new BRepClass3d_SolidClassifier(aLump.Solid));
    // A shell turned inwards has the far point inside: it bounds a void.
    aLump.Classifier->PerformInfinitePoint(Precision::Confusion());
    (aLump.Classifier->State() == TopAbs_IN ? aVoids : anOuters).push_back(std::move(aLump));
  }
  // A void belongs to the smallest lump around it; one inside none stays a solid of its own, and so
  // do all of them where a hostile file's lumps would take too many checks to sort.
  const bool aNest = double(aVoids.size()) * double(anOuters.size()) <= THE_MAX_NESTING_CHECKS;
  std::vector<Lump> anUnowned;
  for (Lump& aVoid : aVoids) {
    Lump* anOwner = nullptr;
    // The void's first vertex stands for the whole void when testing which lump holds it.
    const TopExp_Explorer aVertex(aVoid.Shells.front(), TopAbs_VERTEX);
    if (aNest && aVertex.More()) {
      const gp_Pnt aPoint = BRep_Tool::Pnt(TopoDS::Vertex(aVertex.Current()));
      for (Lump& anOuter : anOuters) {
        // An outer lump is tried only when its box holds the point and it is smaller than the
        // owner found so far. Thus a void inside lump A (extent 4) inside lump B (extent 100) ends
        // up owned by A in either order.
        if (anOuter.Box.IsOut(aPoint) || (anOwner && anOwner->Box.SquareExtent() <= anOuter.Box.SquareExtent())) {
          continue;
        }
        anOuter.Classifier->Perform(aPoint, Precision::Confusion());
        if (anOuter.Classifier->State() == TopAbs_IN) {
          anOwner = &anOuter;
        }
      }
    }
    if (anOwner) {
      // The void's shell is added to its owner's shells, to be made into one solid with it.
      anOwner->Shells.push_back(aVoid.Shells.front());
    } else {
      anUnowned.push_back(std::move(aVoid));
    }
  }
  // Unowned voids are kept as solids of their own.
  for (Lump& aVoid : anUnowned) {
    anOuters.push_back(std::move(aVoid));
  }
  // A single lump, with any voids, gives one solid, not a compound.
  if (anOuters.size() == 1) {
    return MakeSolid(anOuters.front().Shells);
  }
  BRep_Builder aBuilder;
  TopoDS_Compound aCompound;
  aBuilder.MakeCompound(aCompound);
  for (const Lump& anOuter : anOuters) {
    // A lump that gained no voids reuses the solid made when it was sorted.
    const TopoDS_Solid aSolid = anOuter.Shells.size() == 1 ? anOuter.Solid : MakeSolid(anOuter.Shells);
    if (aSolid.IsNull()) {
      return TopoDS_Shape();
    }
    aBuilder.Add(aCompound, aSolid);
  }
  return aCompound;
}

std::string FailureText(const char* thePrefix, const Standard_Failure& theFailure)
{
  std::string aText = thePrefix;
  const char* aWhat = theFailure.GetMessageString();
  // The failure's own text is appended in brackets only when it has any.
  if (aWhat && *aWhat) {
    aText += " (";
    aText += aWhat;
    aText += ")";
  }
  return aText;
}

void LogMessages(const std::vector<std::string>& theMessages, const telva_string& thePart)
{
  Base_Logger& aLogger = Base_Logger::GlobalInstance();
  if (!aLogger.CanAccept(4)) {
    return;
  }
  for (const std::string& aMessage : theMessages) {
    // The part name comes from the file, so it is made printable before it is logged.
    aLogger.ForcedLog(4, Base_Helper::Printable(Base_UTF16String(thePart)) + Base_UTF16String(": " + aMessage),
                      __FILE__, __LINE__, "CreoModelG_BRepRepresentationProvider::Feed");
  }
}

//! Copies theShape (geometry, not triangulation) and adds the copies of its faces to theFaces.
TopoDS_Shape CopyShape(const TopoDS_Shape& theShape, const CreoModelG_SubshapeTable& theSource,
                       CreoModelG_SubshapeTable& theFaces)
{
  if (theShape.IsNull()) {
    return theShape;
  }
  BRepBuilderAPI_Copy aCopier;
  // Geometry is copied and triangulation is not.
  aCopier.Perform(theShape, Standard_True, Standard_False);
  TopTools_IndexedMapOfShape anOwnFaces;
  TopExp::MapShapes(theShape, TopAbs_FACE, anOwnFaces);
  theFaces.reserve(theSource.size());
  for (const auto& anEntry : theSource) {
    const auto aPresent = theFaces.find(anEntry.first);
    // An id that already has faces is kept. This lets the solid copy and then the sheet copy fill
    // one table, the second filling only ids the first left empty.
    if (aPresent != theFaces.end() && !aPresent->second.empty()) {
      continue;
    }
    CreoModelG_ShapeList aCopies;
    for (const TopoDS_Shape& aFace : anEntry.second) {
      // The copier knows only the faces of the shape it copied.
      if (!anOwnFaces.Contains(aFace)) {
        continue;
      }
      // The copier's Modified list gives the copy of each original face.
      for (TopTools_ListIteratorOfListOfShape anIter(aCopier.Modified(aFace)); anIter.More(); anIter.Next()) {
        aCopies.push_back(anIter.Value());
      }
    }
    // An id with no face in this shape gets an empty list, which a later call may still fill.
    theFaces[anEntry.first] = std::move(aCopies);
  }
  return aCopier.Shape();
}

} // namespace

//==============================================================================
CreoModelG_BRepRepresentationProvider::CreoModelG_BRepRepresentationProvider(
  const std::shared_ptr<CreoModelG_StructuredPartModel>& thePart, ModelData_ModelImpl* theDocument,
  const std::shared_ptr<const Base_ReaderParametersImpl>& theParameters,
  const std::shared_ptr<CreoModelG_SharedResultOfBRepProvider>& theResult, bool theSuppressPartFaceColors,
  CreoModelG_FaceAppearanceList theOccurrenceAppearances, std::shared_ptr<const CreoModelG_FaceGenerator> theGenerator)
  : myPartModel(thePart),
    myDocument(theDocument),
    myParameters(theParameters),
    mySharedResult(theResult),
    mySuppressPartFaceColors(theSuppressPartFaceColors),
    myOccurrenceAppearances(std::move(theOccurrenceAppearances)),
    myGenerator(theGenerator ? std::move(theGenerator) : CreoModelG_FaceGenerator::Default())
{
}

//==============================================================================
CreoModelG_BRepRepresentationProvider::~CreoModelG_BRepRepresentationProvider() = default;

//==============================================================================
void CreoModelG_BRepRepresentationProvider::Feed(ModelData_BRepRepresentation& theRepresentation,
                                                 Base_ProgressStatus& theStatus) const
{
  CreoModelG_SubshapeTable aFaces;
  bool aCopy = true;
  {
    // The lock makes one Feed compute while the others on the same result wait; a cancelled
    // computation throws, and the lock is released as it unwinds.
    std::lock_guard<tbb::mutex> aLock(mySharedResult->Mutex);
    // An empty table marks a result not yet computed, so a part whose surfaces give no faces is
    // computed again by each Feed.
    if (mySharedResult->Subshapes.empty()) {
      if (!ComputeSharedResult(theStatus)) {
        throw CreoModelG_Cancelled();
      }
      // The Feed that computed the result uses the stored shapes themselves; every other one works
      // on copies.
      aCopy = false;
    }
  }
  const CreoModelG_SharedResultOfBRepProvider& aResult = *mySharedResult;
  TopoDS_Shape aSolid = aResult.Solid, aSheet = aResult.Sheet;
  if (aCopy) {
    aSolid = CopyShape(aResult.Solid, aResult.Subshapes, aFaces);
    aSheet = CopyShape(aResult.Sheet, aResult.Subshapes, aFaces);
  } else {
    aFaces = aResult.Subshapes;
  }
  theRepresentation.Add(aSolid);
  theRepresentation.Add(aSheet);
  ApplyFaceAppearances(theRepresentation, aFaces);
}

//==============================================================================
bool CreoModelG_BRepRepresentationProvider::ComputeSharedResult(Base_ProgressStatus& theStatus) const
{
  const bool aSolidNeeded = CreoModelG_QuiltSurfaces::HasSolidGeometry(*myPartModel);
  const bool aSheetNeeded = CreoModelG_QuiltSurfaces::HasSheetQuilts(*myPartModel);
  // When both the solid and the sheet passes run, each takes half the progress.
  const float aWeight = aSolidNeeded && aSheetNeeded ? 50.0f : 100.0f;
  CreoModelG_SubshapeTable aBindings;
  TopoDS_Shape aSolid, aSheet;
  std::vector<std::string> aMessages;
  if (aSolidNeeded
      && !BuildQuiltShape(CreoModelG_QuiltSurfaces::SolidChains(*myPartModel), true, aWeight, theStatus, aSolid,
                          aBindings, aMessages)) {
    return false;
  }
  if (aSheetNeeded) {
    // All sheet surfaces form a single chain.
    const std::vector<CreoModelG_QuiltSurfaces::SurfaceMap> aSheet1{CreoModelG_QuiltSurfaces::SheetSurfaces(*myPartModel)};
    if (!BuildQuiltShape(aSheet1, false, aWeight, theStatus, aSheet, aBindings, aMessages)) {
      return false;
    }
  }
  LogMessages(aMessages, myPartModel->Name);
  // The result is stored only if no other computation filled it and at least one surface was
  // bound.
  if (mySharedResult->Subshapes.empty() && !aBindings.empty()) {
    mySharedResult->Solid = aSolid;
    mySharedResult->Sheet = aSheet;
    mySharedResult->Subshapes = std::move(aBindings);
    mySharedResult->Messages = std::move(aMessages);
  }
  return true;
}

//==============================================================================
bool CreoModelG_BRepRepresentationProvider::BuildQuiltShape(
  const std::vector<CreoModelG_QuiltSurfaces::SurfaceMap>& theChains, bool theIsSolidPass, float theWeight,
  Base_ProgressStatus& theStatus, TopoDS_Shape& theShape, CreoModelG_SubshapeTable& theBindings,
  std::vector<std::string>& theMessages) const
{
  std::size_t aCount = 0;
  // The surface count sets the range of the conversion progress.
  for (const auto& aChain : theChains) {
    aCount += aChain.size();
  }
  Base_ProgressScope aPassScope(theStatus, theWeight);
  // With no surfaces, theShape is left as it was and the pass counts as done.
  if (aCount == 0) {
    return true;
  }
  // Healing runs only when parameters are given and ask for it.
  const bool aHeal = myParameters && myParameters->ShapeHealing();
  const std::unique_ptr<CreoModelG_FacePass> aPass = myGenerator->StartPass(myPartModel->LengthFactor, theStatus);
  // Conversion takes half the pass's progress when healing follows, and all of it otherwise.
  Base_ProgressScope aLoopScope(aPassScope, aHeal ? 50.0f : 100.0f);
  aLoopScope.SetRange(0.0, double(aCount));

  std::vector<TopoDS_Shape> aResults;
  for (const CreoModelG_QuiltSurfaces::SurfaceMap& aChain : theChains) {
    if (aChain.empty()) {
      continue;
    }
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell(aShell);
    std::vector<std::pair<std::int32_t, CreoModelG_ShapeList>> aConverted;
    aConverted.reserve(aChain.size());
    for (const auto& anEntry : aChain) {
      // A cancel stops the pass with false, which Feed turns into CreoModelG_Cancelled.
      if (theStatus.WasCanceled()) {
        return false;
      }
      // Each surface is one unit of the range set above.
      Base_ProgressScope aSurfaceScope(aLoopScope, 1.0f);
      CreoModelG_ShapeList aFaces;
      const std::string aWhere = "surface " + std::to_string(anEntry.first) + ": ";
      try {
        // The pass's messages are drained after each surface and prefixed with its id.
        aFaces = FacesOfShape(aPass->Convert(*anEntry.second));
        for (const std::string& aText : aPass->TakeMessages()) {
          theMessages.push_back(aWhere + aText);
        }
        // A surface that gives no face counts as failed even without an exception.
        if (aFaces.empty()) {
          aPass->AddFailMessage(*anEntry.second, THE_SURFACE_FAILED);
          theMessages.push_back(aWhere + THE_SURFACE_FAILED);
        }
      } catch (const Standard_Failure& aFailure) {
        // A degenerate surface costs its own faces, not the part.
        aFaces.clear();
        aPass->AddFailMessage(*anEntry.second, THE_SURFACE_FAILED);
        theMessages.push_back(aWhere + FailureText(THE_SURFACE_FAILED, aFailure));
      }
      for (const TopoDS_Shape& aFace : aFaces) {
        aBuilder.Add(aShell, aFace);
      }
      // The id is bound even with no faces, so the table records every surface tried.
      aConverted.emplace_back(anEntry.first, std::move(aFaces));
    }

    // Sheet quilts need not meet one another, nor the lumps of one solid body.
    const TopoDS_Shape aGrouped = ConnectedShells(aShell);
    TopoDS_Shape aShape = aGrouped;
    opencascade::handle<BRepTools_ReShape> aHistory;
    if (aHeal) {
      // The healing half of the pass is shared evenly among the chains.
      Base_ProgressScope aHealScope(aPassScope, 50.0f / float(theChains.size()));
      try {
        aShape = FixShape(aGrouped, myPartModel->Accuracy, aHealScope, aHistory);
      } catch (const Standard_Failure& aFailure) {
        // On failure the unhealed shells are kept, and the history is dropped so that the bindings
        // stay on those shells' faces.
        aShape = aGrouped;
        aHistory.Nullify();
        theMessages.push_back(FailureText("Healing of the shell failed.", aFailure));
      }
    }
    if (theIsSolidPass) {
      try {
        // Only a closed shell, or a compound of them, is turned into solids.
        if (Algo_Shape::IsClosed(aShape)
            && (aShape.ShapeType() == TopAbs_SHELL || aShape.ShapeType() == TopAbs_COMPOUND)) {
          const TopoDS_Shape aSolids = SolidsOfClosedShells(aShape);
          // When the solids cannot be made, the shells are kept as they are.
          if (!aSolids.IsNull()) {
            aShape = aSolids;
          }
        }
      } catch (const Standard_Failure& aFailure) {
        theMessages.push_back(FailureText("The closed shell did not make a solid.", aFailure));
      }
    }
    aResults.push_back(aShape);
    for (auto& aBinding : aConverted) {
      // The emplace does not overwrite, so an id bound by an earlier chain or pass keeps its first
      // faces.
      theBindings.emplace(aBinding.first, ThroughHistory(aBinding.second, aHistory));
    }
  }
  // One chain's shape is used alone; several are gathered in a compound; with none, theShape is
  // left as it was.
  if (aResults.size() == 1) {
    theShape = aResults.front();
  } else if (!aResults.empty()) {
    BRep_Builder aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound(aCompound);
    for (const TopoDS_Shape& aShape : aResults) {
      aBuilder.Add(aCompound, aShape);
    }
    theShape = aCompound;
  }
  return true;
}

//==============================================================================
void CreoModelG_BRepRepresentationProvider::ApplyFaceAppearances(ModelData_BRepRepresentation& theRepresentation,
                                                                 const CreoModelG_SubshapeTable& theFaces) const
{
  std::unordered_set<std::int32_t> anApplied(theFaces.size());
  auto anApply = [&](const CreoModelG_FaceAppearanceList& theList) {
    for (const auto& anEntry : theList) {
      // An id is coloured once, so an occurrence appearance wins over the part's own for the same
      // id.
      if (anApplied.count(anEntry.first) != 0) {
        continue;
      }
      const auto aFaces = theFaces.find(anEntry.first);
      if (aFaces == theFaces.end()) {
        continue;
      }
      for (const TopoDS_Shape& aFace : aFaces->second) {
        // The appearance is registered in the document's repository only when there is a document.
        if (myDocument) {
          myDocument->AppearanceRepository().Insert(anEntry.second);
        }
        theRepresentation.SetAppearance(aFace, anEntry.second);
      }
      // The id is marked even when it has no faces, so the part list cannot colour it either.
      anApplied.insert(anEntry.first);
    }
  };
  anApply(myOccurrenceAppearances);
  // Part face colours are left out when the caller suppresses them.
  if (!mySuppressPartFaceColors) {
    anApply(mySharedResult->PartAppearances);
  }
}

} // namespace internal
} // namespace telva
