/*
 * Keeps the path-addressed colours that reach one occurrence and passes them down the occurrence
 * tree. Every item goes in through Append, which records each applying element id and the smallest
 * level of an applying whole-occurrence colour. Blocks checks those records, so an earlier
 * applying colour cannot be overridden by a later one for the same element or from a deeper level.
 * AddPathColor adds a declared colour, Derive moves the context one member down, and ElementOnly
 * keeps only face colours. Each of them ends by refreshing the hash colour, which equality and
 * hashing rely on.
 */
#include <CreoModelG_ColorContext.hxx>

#include <algorithm>

namespace telva {
namespace internal {

//==============================================================================
bool CreoModelG_PathColorItem::operator==(const CreoModelG_PathColorItem& theOther) const
{
  // The paths are compared whole: two contexts that differ only in where a colour lands further down
  // must not share an id, or the colours of the second would follow the first's paths.
  return Level == theOther.Level && SameColorKey(Pair(), theOther.Pair()) && MemberPath == theOther.MemberPath;
}

//==============================================================================
CreoModelG_ColorContext::CreoModelG_ColorContext(ItemList theItems)
{
  myItems.reserve(theItems.size());
  for (CreoModelG_PathColorItem& anItem : theItems) {
    // Append rebuilds the blocking records from the given items without consulting Blocks, so the
    // items are taken as given.
    Append(std::move(anItem));
  }
  UpdateHashColor();
}

//==============================================================================
bool CreoModelG_ColorContext::Blocks(std::uint64_t theLevel, std::int32_t theElementId) const
{
  // An applying item for the same element, or an applying whole colour from a higher level.
  return myApplyingIds.count(theElementId) != 0 || myWholeLevel < theLevel;
}

//==============================================================================
void CreoModelG_ColorContext::Append(CreoModelG_PathColorItem theItem)
{
  // Only applying items block. An item addressed further down the path blocks nothing at this
  // occurrence.
  if (theItem.Applies()) {
    const std::int32_t anId = theItem.ElementId();
    myApplyingIds.insert(anId);
    if (CreoSchema_ElementColor::IsUndefinedElementId(anId)) {
      // For example, whole colours at levels 3 then 1 leave 1, after which Blocks refuses every
      // new item from level 2 or deeper.
      myWholeLevel = std::min(myWholeLevel, theItem.Level);
    }
  }
  myItems.push_back(std::move(theItem));
}

//==============================================================================
void CreoModelG_ColorContext::AddPathColor(std::uint64_t theLevel, CreoSchema_Color* theColor,
                                           CreoSchema_ElementColor* theElementColor)
{
  // A missing colour adds nothing, and without an element colour there is no element id to check.
  if (!theColor || !theElementColor) {
    return;
  }
  // Blocking looks at the element id alone, so a colour for face 5 is refused once face 5 has an
  // applying colour, even if the new one targets a member further down.
  if (Blocks(theLevel, theElementColor->element_id)) {
    return;
  }
  CreoModelG_PathColorItem anItem;
  anItem.Level = theLevel;
  anItem.MemberPath.assign(theElementColor->memb_id_tab.begin(), theElementColor->memb_id_tab.end());
  // A trailing -1 closes the member path. For example, [7, 12, -1] becomes [7, 12], which no
  // longer applies here but passes into member 12.
  if (!anItem.MemberPath.empty() && anItem.MemberPath.back() == -1) {
    anItem.MemberPath.pop_back();
  }
  anItem.Color = theColor;
  anItem.ElementColor = theElementColor;
  Append(std::move(anItem));
  UpdateHashColor();
}

//==============================================================================
CreoModelG_ColorContext CreoModelG_ColorContext::Derive(std::int32_t theMemberId) const
{
  // The child starts empty and is filled in item order, so an item that applies in the child
  // blocks later ones by the same rule as AddPathColor.
  CreoModelG_ColorContext aResult;
  for (const CreoModelG_PathColorItem& anItem : myItems) {
    if (aResult.Blocks(anItem.Level, anItem.ElementId())) {
      continue;
    }
    // Items of zero or one id applied at this occurrence. Every child inherits them with an
    // emptied path, whatever theMemberId is.
    if (anItem.MemberPath.size() <= 1) {
      if (anItem.Color || anItem.ElementColor) {
        // A colour that reaches an occurrence reaches everything below it.
        CreoModelG_PathColorItem aCopy = anItem;
        aCopy.MemberPath.clear();
        aResult.Append(std::move(aCopy));
      }
    } else if (anItem.MemberPath[1] == theMemberId) {
      CreoModelG_PathColorItem aCopy = anItem;
      aCopy.MemberPath.erase(aCopy.MemberPath.begin());
      aResult.Append(std::move(aCopy));
    }
  }
  aResult.UpdateHashColor();
  return aResult;
}

//==============================================================================
CreoModelG_ColorContext CreoModelG_ColorContext::ElementOnly() const
{
  // Member 0 picks out the inherited items, plus longer-path items whose second id is 0.
  CreoModelG_ColorContext aDerived = Derive(0);
  ItemList anItems;
  for (CreoModelG_PathColorItem& anItem : aDerived.myItems) {
    // Whole-occurrence colours are dropped, leaving face colours only. The constructor then
    // rebuilds the blocking records and the hash colour from what remains.
    if (!CreoSchema_ElementColor::IsUndefinedElementId(anItem.ElementId())) {
      anItems.push_back(std::move(anItem));
    }
  }
  return CreoModelG_ColorContext(std::move(anItems));
}

//==============================================================================
CreoModelG_ColorContext::PairList CreoModelG_ColorContext::ResolvedPairs() const
{
  PairList aResult;
  for (const CreoModelG_PathColorItem& anItem : myItems) {
    // Items addressed further down and pairs with neither pointer are left out.
    if (anItem.Applies() && !anItem.Pair().IsNull()) {
      aResult.push_back(anItem.Pair());
    }
  }
  return aResult;
}

//==============================================================================
void CreoModelG_ColorContext::UpdateHashColor()
{
  myHashColor = nullptr;
  // The last applying item gives the hash colour. With none applying, the last item's colour is
  // used, possibly null, and an empty context keeps null.
  for (auto anItem = myItems.rbegin(); anItem != myItems.rend(); ++anItem) {
    if (anItem->Applies()) {
      myHashColor = anItem->Color;
      return;
    }
  }
  if (!myItems.empty()) {
    myHashColor = myItems.back().Color;
  }
}

//==============================================================================
bool CreoModelG_ColorContext::operator==(const CreoModelG_ColorContext& theOther) const
{
  // The hash colour is compared first as a cheap test. Item equality then compares level, colour
  // key and the whole path.
  return myHashColor == theOther.myHashColor && myItems == theOther.myItems;
}

} // namespace internal
} // namespace telva
