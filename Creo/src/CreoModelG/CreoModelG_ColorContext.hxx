#ifndef _CreoModelG_ColorContext_HeaderFile
#define _CreoModelG_ColorContext_HeaderFile

#include <CreoModelG_ColorPair.hxx>

#include <telva/Base_Allocator.hxx>

#include <cstdint>
#include <limits>
#include <unordered_set>
#include <vector>

namespace telva {
namespace internal {

//! One colour that reaches an occurrence through a member path.
struct CreoModelG_PathColorItem
{
  typedef std::vector<std::int32_t, Base_Allocator<std::int32_t>> PathType;

  std::uint64_t Level = 0; //!< depth of the model that declared it, the root counting 1
  PathType MemberPath;     //!< the rest of the path; its first id is the member of the holding occurrence
  CreoSchema_Color* Color = nullptr;
  CreoSchema_ElementColor* ElementColor = nullptr;

  //! Whether the item colours the occurrence that holds it (rather than one further down).
  bool Applies() const { return MemberPath.size() <= 1 && (Color || ElementColor); }
  //! The element the item colours: a face id, or -1 for the occurrence as a whole.
  std::int32_t ElementId() const
  {
    return ElementColor ? ElementColor->element_id : CreoSchema_ElementColor::UndefinedElementId();
  }
  CreoModelG_ColorPair Pair() const { return CreoModelG_ColorPair(Color, ElementColor); }

  bool operator==(const CreoModelG_PathColorItem& theOther) const;
};

//! The path-addressed colours that reach one occurrence, in the order they were added.
class CreoModelG_ColorContext
{
public:
  typedef std::vector<CreoModelG_PathColorItem, Base_Allocator<CreoModelG_PathColorItem>> ItemList;
  typedef std::vector<CreoModelG_ColorPair, Base_Allocator<CreoModelG_ColorPair>> PairList;

  CreoModelG_ColorContext() = default;
  explicit CreoModelG_ColorContext(ItemList theItems);

  //! Whether an item blocks a new item of level theLevel for theElementId: an applying item for the same
  //! element, or an applying whole colour from a higher level (smaller number).
  bool Blocks(std::uint64_t theLevel, std::int32_t theElementId) const;
  //! Appends a colour declared at theLevel by theElementColor unless an item blocks it. A null colour
  //! (an element colour whose index selects no record) gives nothing.
  void AddPathColor(std::uint64_t theLevel, CreoSchema_Color* theColor, CreoSchema_ElementColor* theElementColor);
  //! The context of the child occurrence of member theMemberId.
  CreoModelG_ColorContext Derive(std::int32_t theMemberId) const;
  //! The context that colours only elements (faces) of the occurrence's part.
  CreoModelG_ColorContext ElementOnly() const;
  //! The pairs of the items that apply, in item order.
  PairList ResolvedPairs() const;

  const CreoSchema_Color* HashColor() const { return myHashColor; }
  const ItemList& Items() const { return myItems; }

  bool operator==(const CreoModelG_ColorContext& theOther) const;

private:
  void UpdateHashColor();
  //! Appends theItem and notes what it blocks.
  void Append(CreoModelG_PathColorItem theItem);

private:
  typedef std::unordered_set<std::int32_t, std::hash<std::int32_t>, std::equal_to<std::int32_t>,
                             Base_Allocator<std::int32_t>>
    IdSet;

  CreoSchema_Color* myHashColor = nullptr;
  ItemList myItems;
  // What the applying items block, so that a context of many items is built in linear time.
  IdSet myApplyingIds;
  std::uint64_t myWholeLevel = std::numeric_limits<std::uint64_t>::max(); //!< highest applying whole colour
};

} // namespace internal
} // namespace telva

#endif
