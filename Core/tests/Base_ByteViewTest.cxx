/*
 * Checks a view over a byte array. Reads consume bytes and shrink Size, while AsString only looks.
 * Any request past the end throws std::out_of_range and leaves the position where it was. A
 * sub-view is confined to its slice.
 */
#include <telva/Base_ByteView.hxx>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using telva::internal::Base_ByteView;

TEST(Base_ByteView, NeverMovesPastItsEnd)
{
  // The literal is ten bytes with its terminator; the view gets 9, so the terminator stays outside
  // it.
  const char aBytes[] = "HEADERxyz";
  Base_ByteView aView(aBytes, 9);

  // GetString(6) returns a begin/length pair for "HEADER" and advances, leaving 9 - 6 = 3 bytes.
  auto aTag = aView.GetString(6);
  EXPECT_EQ(std::string(aTag.first, aTag.second), "HEADER");
  EXPECT_EQ(aView.Size(), 3u);

  auto aRest = aView.AsString();
  EXPECT_EQ(std::string(aRest.first, aRest.second), "xyz");
  EXPECT_EQ(aView.Size(), 3u) << "AsString does not advance";

  EXPECT_THROW(aView.GetString(4), std::out_of_range);
  EXPECT_THROW(aView.Skip(4), std::out_of_range);
  char aBuffer[8];
  EXPECT_THROW(aView.Read(aBuffer, 4), std::out_of_range);
  EXPECT_THROW(aView.Sub(2, 2), std::out_of_range);
  // In unsigned arithmetic SIZE_MAX + 2 wraps to 1, which would pass a naive bound check against
  // 3.
  EXPECT_THROW(aView.Sub(SIZE_MAX, 2), std::out_of_range) << "offset + size must not wrap";
  EXPECT_THROW(aView.Truncate(4), std::out_of_range);
  EXPECT_THROW(aView.SetBegin(aView.End() + 1), std::out_of_range);
  EXPECT_THROW(aView.SetBegin(aView.Begin() - 1), std::out_of_range);
  EXPECT_EQ(aView.Size(), 3u) << "a failed read leaves the position";

  aView.Read(aBuffer, 3);
  EXPECT_TRUE(aView.IsEmpty());
  // A zero-length read on an empty view is expected to succeed with length 0.
  EXPECT_EQ(aView.GetString(0).second, 0u);
}

TEST(Base_ByteView, SubViewIsConfinedToItsSlice)
{
  const char aBytes[] = "0123456789";
  const Base_ByteView aView(aBytes, 10);
  // Sub(4, 3) on a const view yields its own view of "456". Reading from it must not change the
  // parent's size of 10.
  Base_ByteView aSub = aView.Sub(4, 3);
  EXPECT_EQ(std::string(aSub.AsString().first, aSub.Size()), "456");
  EXPECT_THROW(aSub.Skip(4), std::out_of_range);
  EXPECT_EQ(aView.Size(), 10u);
}
