/*
 * Checks that intrusive_ptr copies raise the object's count from zero after a raw new, and that
 * the destructor runs once, only when the last pointer goes.
 */
#include <telva/Base_HandledObject.hxx>

#include <boost/intrusive_ptr.hpp>
#include <gtest/gtest.h>

namespace {

struct Counted : telva::internal::Base_HandledObject
{
  explicit Counted(int& theDeaths) : Deaths(theDeaths) {}
  ~Counted() override { ++Deaths; }
  int& Deaths;
};

} // namespace

TEST(Base_HandledObject, LastReleaseDeletes)
{
  int aDeaths = 0;
  Counted* aRaw = new Counted(aDeaths);
  EXPECT_EQ(aRaw->RefCount(), 0);
  {
    boost::intrusive_ptr<Counted> aFirst(aRaw);
    {
      boost::intrusive_ptr<Counted> aSecond = aFirst;
      EXPECT_EQ(aRaw->RefCount(), 2);
    }
    EXPECT_EQ(aDeaths, 0);
    EXPECT_EQ(aRaw->RefCount(), 1);
  }
  EXPECT_EQ(aDeaths, 1);
}
