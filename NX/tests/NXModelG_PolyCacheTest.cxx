/*
 * Tests the JT stream factory and the cache of converted poly bodies. The factory hands out
 * streams over its own byte buffer; each stream keeps its own position and starts again from the
 * first byte only after Close and Open. The cache tests call GetCachedPolyRepresentation from
 * eight threads over three sources and require one load per source, with the source bytes moved
 * into the cache. Another test checks that unreadable data is cached as a failure, while a
 * cancelled read is loaded again on the next call.
 */
#include <NXModelG_ConvertedPolyBodyProvider.hxx>
#include <NXRM_JTStreamProvider.hxx>
#include <NXRM_JTStreamProviderFactory.hxx>

#include <telva/Base_LogCapture.hxx>

#include <gtest/gtest.h>

#include <thread>

using namespace telva;
using namespace telva::internal;

namespace {

// Copies the characters without a terminating zero.
std::vector<char> bytes(const std::string& theText)
{
  return std::vector<char>(theText.begin(), theText.end());
}

// Reads from the stream's current position to its end, so a partly read stream yields only the
// rest.
std::string readAll(std::istream& theStream)
{
  return std::string(std::istreambuf_iterator<char>(theStream), std::istreambuf_iterator<char>());
}

// The first lod line holds two shape entries and the second holds one, so level 0 has size 2 and
// level 1 has size 1. Level 2 does not exist.
const char* const THE_TWO_LEVELS = "TELVA-JT 1\n"
                                   "lod shape 3 1 0 0 0 1 0 0 0 1 0 0 1 2 shape 3 1 0 0 0 1 0 0 0 1 0 0 2 1\n"
                                   "lod shape 3 1 0 0 0 2 0 0 0 2 0 0 1 2\n"
                                   "end\n";

//! Distinct addresses standing for facet bodies; the cache only keys on them.
const NXSchema_FacetJTJT_FacetJTBody* body(const int& theTag)
{
  // The int is never read through this pointer; only its address matters. Elements of one array
  // give distinct keys even though every value is zero.
  return reinterpret_cast<const NXSchema_FacetJTJT_FacetJTBody*>(&theTag);
}

} // namespace

TEST(NXRM_JTStreamProviderTest, StreamsReadTheBlockInPlaceAndRestartWhenReopened)
{
  // The empty factory still gives an open stream, and its first get returns eof. The name passed
  // in is not used by the test's checks.
  auto anEmpty = std::make_shared<NXRM_JTStreamProviderFactory>(std::vector<char>());
  auto anEmptyStream = anEmpty->CreateStream(Base_UTF16String("ignored"));
  ASSERT_TRUE(anEmptyStream->IsOpen());
  EXPECT_EQ(anEmptyStream->Stream().get(), std::char_traits<char>::eof());

  auto aFactory = std::make_shared<NXRM_JTStreamProviderFactory>(bytes("abcdef"));
  auto aFirst = aFactory->CreateStream();
  auto aSecond = aFactory->CreateStream();
  char aBuffer[3] = {};
  aFirst->Stream().read(aBuffer, 2);
  EXPECT_EQ(std::string(aBuffer, 2), "ab");
  EXPECT_EQ(readAll(aSecond->Stream()), "abcdef"); // independent of the first
  // After two bytes have been read, Open on an already open stream leaves the position at 2, so
  // the rest is "cdef".
  aFirst->Open();                                   // open already: keeps its position
  EXPECT_EQ(readAll(aFirst->Stream()), "cdef");
  aFirst->Close();
  EXPECT_FALSE(aFirst->IsOpen());
  // After Close, Open starts again at byte 0.
  aFirst->Open();
  EXPECT_EQ(readAll(aFirst->Stream()), "abcdef");
  // Clearing first drops any state left by the earlier read, so fail() reflects only the seek to
  // 100, past the 6 bytes.
  aFirst->Stream().clear();
  aFirst->Stream().seekg(100);
  EXPECT_TRUE(aFirst->Stream().fail());
  // Nothing was copied: the streams read the factory's own bytes.
  EXPECT_EQ(aFactory->Bytes().size(), 6u);
}

TEST(NXModelG_ConvertedPolyBodyProviderTest, EachBodyIsReadOnceUnderEightThreads)
{
  const int aTags[3] = {};
  NXModelG_ConvertedPolyBodyProvider aConverter(nullptr);
  std::vector<NXModelG_ConvertedPolyBodyProvider::BodySource> aSources(3);
  for (int i = 0; i < 3; ++i) {
    aSources[i].facetBody = body(aTags[i]);
    aSources[i].jtBytes = bytes(THE_TWO_LEVELS);
  }
  std::atomic<int> aFound{0};
  std::vector<std::thread> aThreads;
  // Eight threads make 30 calls each. Thread t uses source (t + k) % 3 and level k % 3, so every
  // thread touches all three sources while the others do too.
  for (int t = 0; t < 8; ++t) {
    aThreads.emplace_back([&, t] {
      Base_ProgressStatus aStatus;
      for (int k = 0; k < 30; ++k) {
        auto& aSource = aSources[(t + k) % 3];
        const auto aRep = NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aSource,
                                                                                          aStatus, k % 3);
        // Levels 0 and 1 exist, level 2 does not.
        if ((k % 3 < 2) == !aRep.IsNull()) {
          ++aFound;
        }
      }
    });
  }
  for (std::thread& aThread : aThreads) {
    aThread.join();
  }
  EXPECT_EQ(aFound.load(), 8 * 30);
  // 240 calls race over three keys, yet each key is loaded once.
  EXPECT_EQ(aConverter.NumberOfLoads(), 3);
  for (const auto& aSource : aSources) {
    EXPECT_TRUE(aSource.jtBytes.empty()); // moved into the cache, not copied
  }
}

TEST(NXModelG_ConvertedPolyBodyProviderTest, UnreadableDataIsNotRetriedButACancelledReadIs)
{
  const int aTags[2] = {};
  NXModelG_ConvertedPolyBodyProvider aConverter(nullptr);
  // Bytes that are not in the expected JT text form.
  NXModelG_ConvertedPolyBodyProvider::BodySource aForeign{body(aTags[0]), bytes("Version 9.5 JT binary data")};
  NXModelG_ConvertedPolyBodyProvider::BodySource aGood{body(aTags[1]), bytes(THE_TWO_LEVELS)};
  Base_ProgressStatus aStatus;
  {
    Base_LogCapture aLog;
    EXPECT_TRUE(NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aForeign, aStatus, 0).IsNull());
    EXPECT_EQ(aLog.Count(4), 1u);
  }
  // A second request for the unreadable source stays null without a new load: NumberOfLoads stays
  // at 1, so the failure is cached.
  EXPECT_TRUE(NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aForeign, aStatus, 0).IsNull());
  EXPECT_EQ(aConverter.NumberOfLoads(), 1);

  Base_ProgressStatus aCancelled;
  aCancelled.Cancel();
  // A cancelled read returns null but is not cached. The next call with a live status loads again,
  // so loads reach 3: one for the unreadable source, one cancelled and one complete.
  EXPECT_TRUE(NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aGood, aCancelled, 1).IsNull());
  const auto aRep = NXModelG_ConvertedPolyBodyProvider::GetCachedPolyRepresentation(aConverter, aGood, aStatus, 1);
  ASSERT_FALSE(aRep.IsNull());
  EXPECT_EQ(aRep.Get().Size(), 1u);
  EXPECT_EQ(aConverter.NumberOfLoads(), 3);
}
