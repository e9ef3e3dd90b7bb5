/*
 * Tests lazy feeding of B-rep and polygonal representations from providers. Many threads asking at
 * once must cause one feed, a provider may read its own representation while feeding, a failed
 * feed is rolled back and retried, and the provider is released once fed. Further tests check
 * where sub-shape appearances are found, that appearance copies share one object, that the
 * appearance repository keeps one entry per appearance under inserts from many threads, and that
 * ModelG_ReaderHelper::FinalizeImport feeds each representation once unless conversion is delayed,
 * stopping on cancel.
 */
#include <telva/Base_ReaderParametersImpl.hxx>
#include <telva/ModelData_AppearanceRepository.hxx>
#include <telva/ModelData_BRepRepresentationImpl.hxx>
#include <telva/ModelData_Model.hxx>
#include <telva/ModelData_Part.hxx>
#include <telva/ModelData_PolyRepresentationImpl.hxx>
#include <telva/ModelG_ModelBuilder.hxx>
#include <telva/ModelG_ReaderHelper.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

using namespace telva;

namespace {

//! Counts its feeds; the feed is slow, so that concurrent requests really overlap it. It can fail its
//! first feed, and it reads its own representation while feeding, as providers may.
class CountingBRepProvider : public internal::ModelData_BRepRepresentationImpl::Provider
{
public:
  explicit CountingBRepProvider(bool theFailFirst = false) : myFailFirst(theFailFirst) {}

  void Feed(ModelData_BRepRepresentation& theRepresentation, Base_ProgressStatus& theStatus) const override
  {
    // Counting before the 20 ms sleep means a second overlapping feed would show as a count above
    // 1 while the first is still running.
    const int aCall = ++Calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox(10.0, 20.0, 30.0).Shape();
    theRepresentation.Add(aBox);
    theRepresentation.SetAppearance(TopExp_Explorer(aBox, TopAbs_FACE).Current(), FaceAppearance);
    // The throw comes after Add and SetAppearance, so rolling back the feed must drop both the
    // shape and its face appearance.
    if (myFailFirst && aCall == 1) {
      throw std::runtime_error("conversion failed");
    }
    // Reading Get() from inside Feed must not wait for the feed in progress; the count is 1, the
    // box just added.
    SeenWhileFeeding = theRepresentation.Get().size();
    if (CancelWhileFeeding) {
      // The cancel comes after the content is added, so the caller has to throw away a feed whose
      // status was canceled.
      theStatus.Cancel();
    }
  }

  mutable std::atomic<int> Calls{0};
  // Mutable so the const Feed can record it; written only by the single feed and read after all
  // threads are joined.
  mutable std::size_t SeenWhileFeeding = 0;
  bool CancelWhileFeeding = false;
  // One object kept for every feed, so the tests can compare what Appearance returns with this
  // very instance.
  const ModelData_Appearance FaceAppearance{ModelData_Color(0.0f, 0.0f, 1.0f)};

private:
  bool myFailFirst;
};

class CountingPolyProvider : public internal::ModelData_PolyRepresentationImpl::Provider
{
public:
  void Feed(ModelData_PolyRepresentation& theRepresentation, Base_ProgressStatus&) const override
  {
    ++Calls;
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    // A single triangulation of 3 nodes and 1 triangle, so the representation's Size() becomes 1.
    theRepresentation.Add(ModelData_PolyVertexSet(new Poly_Triangulation(3, 1, Standard_False)));
  }

  mutable std::atomic<int> Calls{0};
};

std::size_t SizeOf(const ModelData_BRepRepresentation& theRepresentation)
{
  return theRepresentation.Get().size();
}

std::size_t SizeOf(const ModelData_PolyRepresentation& theRepresentation)
{
  // The polygonal list reports its count through Size(), the B-rep list through size().
  return theRepresentation.Get().Size();
}

//! theThreads threads ask theRepresentation for its content at the same moment; returns the sizes they saw.
template <typename Representation>
std::vector<std::size_t> AskFromThreads(const Representation& theRepresentation, int theThreads)
{
  // Each thread counts itself in, then spins until all have started, so the SizeOf calls run as
  // close together as the scheduler allows.
  std::atomic<int> aWaiting{theThreads};
  std::vector<std::size_t> aSeen(std::size_t(theThreads), 0);
  std::vector<std::thread> aThreads;
  for (int anIndex = 0; anIndex < theThreads; ++anIndex) {
    // The lambda captures locals by reference; the joins below keep them alive until every thread
    // ends.
    aThreads.emplace_back([&, anIndex] {
      --aWaiting;
      while (aWaiting.load() > 0) {
        std::this_thread::yield();
      }
      // Each thread writes only its own slot, so aSeen needs no lock.
      aSeen[std::size_t(anIndex)] = SizeOf(theRepresentation);
    });
  }
  for (std::thread& aThread : aThreads) {
    aThread.join();
  }
  return aSeen;
}

} // namespace

TEST(ModelData_Representation, FedOnceWhenEightThreadsAskAtOnce)
{
  const auto aBRepProvider = std::make_shared<CountingBRepProvider>();
  const auto aPolyProvider = std::make_shared<CountingPolyProvider>();
  const ModelData_BRepRepresentation aBRep(aBRepProvider);
  const ModelData_PolyRepresentation aPoly(aPolyProvider);
  // Constructing the representation from a provider does not call Feed.
  EXPECT_EQ(aBRepProvider->Calls, 0) << "made lazily";

  // All eight threads must see the one box, none an empty or half-filled representation.
  EXPECT_EQ(AskFromThreads(aBRep, 8), std::vector<std::size_t>(8, 1u));
  EXPECT_EQ(AskFromThreads(aPoly, 8), std::vector<std::size_t>(8, 1u));
  EXPECT_EQ(aBRepProvider->Calls, 1);
  EXPECT_EQ(aPolyProvider->Calls, 1);
  EXPECT_EQ(aBRepProvider->SeenWhileFeeding, 1u) << "the provider reads what it has added, without waiting for itself";

  // Asking again after the feed does not call the provider.
  SizeOf(aBRep);
  EXPECT_EQ(aBRepProvider->Calls, 1);
  // use_count 1 means the test's pointer is the only one left.
  EXPECT_EQ(aBRepProvider.use_count(), 1) << "the representation lets go of its provider once fed";
}

TEST(ModelData_Representation, FailedFeedIsUndoneAndRetried)
{
  const auto aProvider = std::make_shared<CountingBRepProvider>(true);
  const ModelData_BRepRepresentation aBRep(aProvider);
  // The first Get runs the feed that throws, and the exception reaches the caller.
  EXPECT_THROW(aBRep.Get(), std::runtime_error);
  // The second Get feeds again and sees one box, not the failed feed's box plus the new one.
  EXPECT_EQ(aBRep.Get().size(), 1u) << "what the failed feed added is gone";
  // One face appearance, not two, so the failed feed's appearance was removed as well.
  EXPECT_EQ(aBRep.NumberOfSubshapeAppearances(), 1u);
  EXPECT_EQ(aProvider->Calls, 2);
}

TEST(ModelData_Representation, AppearancesLandOnSubshapes)
{
  const auto aProvider = std::make_shared<CountingBRepProvider>();
  ModelData_BRepRepresentation aBRep(aProvider);
  // Get feeds the box; its faces explored here are the sub-shapes that appearances are keyed on.
  const TopoDS_Shape& aBox = aBRep.Get().at(0);

  std::vector<TopoDS_Face> aFaces;
  for (TopExp_Explorer anExp(aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
    aFaces.push_back(TopoDS::Face(anExp.Current()));
  }
  ASSERT_EQ(aFaces.size(), 6u);
  const ModelData_Appearance aRed(ModelData_Color(1.0f, 0.0f, 0.0f));
  // The first face already has the provider's blue; face 2 now gets red, giving two sub-shape
  // appearances.
  aBRep.SetAppearance(aFaces[2], aRed);

  // The provider's appearance is the very object it set; found again from a fresh exploration and
  // whatever the orientation, but not on another face, on the solid, or on the face moved elsewhere.
  EXPECT_EQ(aBRep.Appearance(TopExp_Explorer(aBox, TopAbs_FACE).Current()), aProvider->FaceAppearance);
  EXPECT_EQ(aBRep.Appearance(aFaces[2].Reversed()), aRed);
  EXPECT_TRUE(aBRep.Appearance(aFaces[3]).IsNull());
  EXPECT_TRUE(aBRep.Appearance(aBox).IsNull());
  gp_Trsf aShift;
  aShift.SetTranslation(gp_Vec(0, 0, 100));
  EXPECT_TRUE(aBRep.Appearance(aFaces[2].Moved(TopLoc_Location(aShift))).IsNull());
  EXPECT_EQ(aBRep.NumberOfSubshapeAppearances(), 2u);

  // A null appearance removes the entry instead of storing null, so the count drops from 2 to 1.
  aBRep.SetAppearance(aFaces[2], ModelData_Appearance());
  EXPECT_TRUE(aBRep.Appearance(aFaces[2]).IsNull());
  EXPECT_EQ(aBRep.NumberOfSubshapeAppearances(), 1u);
}

TEST(ModelData_Appearance, CopiesShareAndRepositoryInsertsFromThreads)
{
  const ModelData_Material aMaterial = [] {
    ModelData_Material aResult;
    aResult.SetShininess(64.0f);
    return aResult;
  }();
  const ModelData_Appearance anOriginal(aMaterial);
  const ModelData_Appearance aCopy = anOriginal;
  EXPECT_EQ(aCopy, anOriginal);
  // The copy shares the same implementation object, which is what equality compares.
  EXPECT_EQ(aCopy.Impl(), anOriginal.Impl());
  EXPECT_TRUE(aCopy.HasMaterial());
  EXPECT_FALSE(aCopy.HasColor());
  EXPECT_EQ(aCopy.Material(), aMaterial);
  EXPECT_NE(ModelData_Appearance(aMaterial), anOriginal) << "equal values, distinct objects";

  std::vector<ModelData_Appearance> anAppearances;
  for (int anIndex = 0; anIndex < 16; ++anIndex) {
    // Sixteen distinct colors, red from 0 to 15/16.
    anAppearances.emplace_back(ModelData_Color(float(anIndex) / 16.0f, 0.0f, 0.0f));
  }
  ModelData_AppearanceRepository aRepository;
  std::vector<std::thread> aThreads;
  std::atomic<bool> aConsistent{true};
  for (int aThread = 0; aThread < 8; ++aThread) {
    aThreads.emplace_back([&, aThread] {
      for (int aRound = 0; aRound < 50; ++aRound) {
        for (std::size_t anIndex = 0; anIndex < anAppearances.size(); ++anIndex) {
          // Each thread starts at its own offset, so the same appearances arrive in different
          // orders; 8 threads x 50 rounds x 16 gives 6400 inserts.
          const ModelData_Appearance& anAppearance = anAppearances[(anIndex + std::size_t(aThread)) % anAppearances.size()];
          const std::size_t aPosition = aRepository.Insert(anAppearance);
          // The position returned must already hold this appearance when read back, whichever
          // thread inserted it first.
          if (aRepository.Appearances().at(aPosition) != anAppearance) {
            aConsistent = false;
          }
        }
      }
    });
  }
  for (std::thread& aThread : aThreads) {
    aThread.join();
  }
  EXPECT_TRUE(aConsistent);
  // Every repeated insert finds the existing entry, so only the 16 distinct appearances remain.
  EXPECT_EQ(aRepository.Size(), anAppearances.size());
  // Inserting a null appearance returns the current size and stores nothing.
  EXPECT_EQ(aRepository.Insert(ModelData_Appearance()), anAppearances.size()) << "null is not stored";
  EXPECT_EQ(aRepository.Size(), anAppearances.size());
}

// Without delayed conversion the import ends by feeding every representation once, each with the
// reader's status; a cancel seen between representations stops it.
TEST(ModelG_ReaderHelper, FinalizeImportFeedsUnlessDelayed)
{
  ModelData_Model aModel;
  internal::ModelG_ModelBuilder aBuilder(aModel);
  const auto aFirst = std::make_shared<CountingBRepProvider>();
  const auto aSecond = std::make_shared<CountingBRepProvider>();
  const auto aPoly = std::make_shared<CountingPolyProvider>();
  const auto anAssembly = aBuilder.CreateAssembly("asm");
  const auto aShared = aBuilder.CreatePart("shared");
  const auto anOther = aBuilder.CreatePart("other");
  aBuilder.SetProvider(aShared, aFirst);
  aBuilder.SetProvider(aShared, aPoly);
  aBuilder.SetProvider(anOther, aSecond);
  aBuilder.VisitEnterAssembly(anAssembly, true);
  // The shared part is placed twice, yet its representations must each be fed once.
  for (const auto& aPart : {aShared, aShared, anOther}) {
    aBuilder.VisitEnterInstance(aBuilder.CreateInstance("i"), true);
    aBuilder.VisitEnterPart(aPart, true);
    aBuilder.VisitLeavePart();
    aBuilder.VisitLeaveInstance();
  }
  aBuilder.VisitLeaveAssembly();

  internal::Base_ReaderParametersImpl aParameters;
  Base_ProgressStatus aStatus;
  // Parameters delay conversion by default, so FinalizeImport succeeds without feeding anything.
  EXPECT_TRUE(internal::ModelG_ReaderHelper::FinalizeImport(aModel, aParameters, aStatus));
  EXPECT_EQ(aFirst->Calls + aSecond->Calls + aPoly->Calls, 0) << "delayed by default";

  aParameters.SetDelayedConversion(false);
  aFirst->CancelWhileFeeding = true;
  // The first provider cancels the status while feeding; FinalizeImport then returns false and
  // feeds no later representation.
  EXPECT_FALSE(internal::ModelG_ReaderHelper::FinalizeImport(aModel, aParameters, aStatus));
  EXPECT_EQ(aFirst->Calls, 1);
  EXPECT_EQ(aPoly->Calls + aSecond->Calls, 0) << "stopped after the cancel";

  // The cancelled feed kept nothing and counts as not run: the next import feeds it again, once.
  aFirst->CancelWhileFeeding = false;
  // aStatus stays canceled after the provider canceled it, so the next import gets a new status.
  Base_ProgressStatus aFresh;
  EXPECT_TRUE(internal::ModelG_ReaderHelper::FinalizeImport(aModel, aParameters, aFresh));
  EXPECT_EQ(aFirst->Calls, 2);
  EXPECT_EQ(aFirst->SeenWhileFeeding, 1u) << "nothing of the cancelled feed was kept";
  EXPECT_EQ(aPoly->Calls, 1);
  EXPECT_EQ(aSecond->Calls, 1);
  // Every representation has been fed, so the status reaches 100.
  EXPECT_DOUBLE_EQ(aFresh.Value(), 100.0);
}
