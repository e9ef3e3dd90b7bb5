// The object store of an object-model partition: ids, identity, order and ownership.
#include <NXBase_Model.hxx>
#include <NXBase_OMPartition.hxx>
#include <NXBase_ParasolidPartition.hxx>
#include <NXSchema_Meta_Set.hxx>

#include <gtest/gtest.h>

#include <vector>

using namespace telva::internal;

namespace {

//! Counts its destructions.
class CountedEntity : public NXSchema_BaseEntity
{
public:
  // Keeps a reference to a counter owned by the caller, which must outlive the entity; the
  // destructor bumps it so the test can count releases.
  explicit CountedEntity(int& theDeaths)
    : myDeaths(theDeaths)
  {
  }
  ~CountedEntity() override { ++myDeaths; }

private:
  int& myDeaths;
};

TEST(NXBase_OMPartitionTest, AddsOnceByIdAndByIdentity)
{
  NXBase_OMPartition aPartition(6);
  EXPECT_EQ(6, aPartition.Type());
  const boost::intrusive_ptr<NXSchema_BaseEntity> aFirst(new NXSchema_Meta_Set());
  const boost::intrusive_ptr<NXSchema_BaseEntity> aSecond(new NXSchema_Meta_Set());
  // Id 0 is refused, which leaves aFirst free to be added under 9.
  EXPECT_FALSE(aPartition.Add(0, aFirst));
  EXPECT_TRUE(aPartition.Add(9, aFirst));
  EXPECT_FALSE(aPartition.Add(9, aSecond)); // the id is taken: the first stays
  EXPECT_FALSE(aPartition.Add(4, aFirst));  // the object is present already
  EXPECT_TRUE(aPartition.Add(2, aSecond));
  EXPECT_EQ(2u, aPartition.Size());
  EXPECT_EQ(aFirst, aPartition.Find(9));
  EXPECT_FALSE(aPartition.Find(4));
  EXPECT_TRUE(aPartition.Contains(aSecond.get()));
  EXPECT_EQ(2, aFirst->RefCount()); // this test and the table; what Find gave is gone

  std::vector<std::size_t> anIds;
  for (const auto& anEntry : aPartition) {
    anIds.push_back(anEntry.Id);
  }
  // Iteration runs in ascending id order, not insertion order: 9 was added before 2.
  EXPECT_EQ((std::vector<std::size_t>{2, 9}), anIds);
}

// Destroying the partition drops its references: the 1998 entities that only it held die, and
// aKept survives with the test's reference alone.
TEST(NXBase_OMPartitionTest, ReleasesWhatOnlyItHolds)
{
  int aDeaths = 0;
  boost::intrusive_ptr<NXSchema_BaseEntity> aKept(new CountedEntity(aDeaths));
  {
    // Held in an inner scope so that the partition is destroyed before the counts are checked.
    std::unique_ptr<NXBase_OMPartition> aPartition(new NXBase_OMPartition(1));
    aPartition->Add(1, aKept);
    for (std::size_t anId = 2; anId < 2000; ++anId) {
      aPartition->Add(anId, boost::intrusive_ptr<NXSchema_BaseEntity>(new CountedEntity(aDeaths)));
    }
    EXPECT_EQ(1999u, aPartition->Size());
    EXPECT_EQ(0, aDeaths);
  }
  // The 1999 entries less aKept.
  EXPECT_EQ(1998, aDeaths);
  EXPECT_EQ(1, aKept->RefCount());
}

TEST(NXBase_OMPartitionTest, ModelLookups)
{
  NXBase_Model aModel;
  aModel.AddPartition(4, std::unique_ptr<NXBase_Partition>(new NXBase_OMPartition(6)));
  // A partition of type 1 under id 10 that is not object-model, so the lookups by type 1 and by id
  // 10 both give null.
  aModel.AddPartition(10, std::unique_ptr<NXBase_Partition>(new NXBase_ParasolidPartition(1, {}, &aModel)));
  EXPECT_EQ(aModel.Partitions().at(4).get(), aModel.OMPartitionByType(6));
  EXPECT_EQ(aModel.Partitions().at(4).get(), aModel.OMPartitionById(4));
  EXPECT_EQ(nullptr, aModel.OMPartitionById(10)); // not an object-model partition
  EXPECT_EQ(nullptr, aModel.OMPartitionById(5));
  EXPECT_EQ(nullptr, aModel.OMPartitionByType(1));
}

} // namespace
