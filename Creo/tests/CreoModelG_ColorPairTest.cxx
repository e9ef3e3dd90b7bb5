// Colour keys of the model generation: the hash agrees with the key equality and spreads the many element
// colours that share one colour record (a file colours hundreds of faces with one record).
#include <CreoModelG_ColorPair.hxx>

#include <gtest/gtest.h>

#include <set>
#include <vector>

using namespace telva::internal;

TEST(CreoModelG_ColorPair, HashAgreesWithEqualityAndSpreadsElementsOfOneRecord)
{
  CreoSchema_Color aColor;
  std::vector<CreoSchema_ElementColor> anElements(500);
  for (std::size_t i = 0; i < anElements.size(); ++i) {
    anElements[i].element_id = std::int32_t(i % 250);
    anElements[i].color_inds = std::array<std::int32_t, 2>{{std::int32_t(i / 250), 0}};
  }
  const CreoModelG_ColorPairHash aHash;
  const CreoModelG_ColorPairEqual anEqual;
  std::set<std::size_t> aHashes;
  for (CreoSchema_ElementColor& aLeft : anElements) {
    const CreoModelG_ColorPair aPair(&aColor, &aLeft);
    aHashes.insert(aHash(aPair));
    CreoSchema_ElementColor aSame;
    aSame.element_id = aLeft.element_id;
    aSame.color_inds = std::array<std::int32_t, 2>{{(*aLeft.color_inds)[0], 7}};
    const CreoModelG_ColorPair aSamePair(&aColor, &aSame);
    ASSERT_TRUE(anEqual(aPair, aSamePair));
    EXPECT_EQ(aHash(aPair), aHash(aSamePair));
  }
  // 500 distinct keys of one record: they must not share a handful of buckets.
  EXPECT_GT(aHashes.size(), 400u);
  // Keys without colour are all equal, whatever element colour came with them.
  EXPECT_EQ(aHash(CreoModelG_ColorPair(nullptr, &anElements[0])), aHash(CreoModelG_ColorPair()));
}
