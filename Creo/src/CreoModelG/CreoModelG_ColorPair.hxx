#ifndef _CreoModelG_ColorPair_HeaderFile
#define _CreoModelG_ColorPair_HeaderFile

#include <CreoSchema_Color.hxx>
#include <CreoSchema_ElementColor.hxx>

#include <boost/container_hash/hash.hpp>

#include <cstddef>
#include <functional>

namespace telva {
namespace internal {

//! A colour record and the element colour that selected it (not owned): the unit of colour of the model
//! generation. Both null means no colour.
struct CreoModelG_ColorPair
{
  CreoSchema_Color* Color = nullptr;
  CreoSchema_ElementColor* ElementColor = nullptr;

  CreoModelG_ColorPair() = default;
  CreoModelG_ColorPair(CreoSchema_Color* theColor, CreoSchema_ElementColor* theElementColor)
    : Color(theColor), ElementColor(theElementColor)
  {
  }

  bool IsNull() const { return !Color && !ElementColor; }
};

//! Equal "element_id" and equal first colour index.
inline bool SameElementColor(const CreoSchema_ElementColor* theLeft, const CreoSchema_ElementColor* theRight)
{
  if (!theLeft || !theRight) {
    return theLeft == theRight;
  }
  const bool aLeftHas = bool(theLeft->color_inds), aRightHas = bool(theRight->color_inds);
  return theLeft->element_id == theRight->element_id && aLeftHas == aRightHas
         && (!aLeftHas || (*theLeft->color_inds)[0] == (*theRight->color_inds)[0]);
}

//! Colour keys: without colour, equal to any key without colour; otherwise the same colour record
//! selected for the same element by the same colour index.
inline bool SameColorKey(const CreoModelG_ColorPair& theLeft, const CreoModelG_ColorPair& theRight)
{
  if (!theLeft.Color) {
    return !theRight.Color;
  }
  return theLeft.Color == theRight.Color && SameElementColor(theLeft.ElementColor, theRight.ElementColor);
}

//! Hash consistent with SameColorKey: the colour record's address with what SameElementColor compares. The
//! address alone put every element colour of one record into one bucket, so lookups grew quadratic.
struct CreoModelG_ColorPairHash
{
  std::size_t operator()(const CreoModelG_ColorPair& thePair) const
  {
    if (!thePair.Color) {
      return 0;
    }
    std::size_t aSeed = std::hash<const void*>()(thePair.Color);
    if (const CreoSchema_ElementColor* anElement = thePair.ElementColor) {
      boost::hash_combine(aSeed, anElement->element_id);
      if (anElement->color_inds) {
        boost::hash_combine(aSeed, (*anElement->color_inds)[0]);
      }
    }
    return aSeed;
  }
};

struct CreoModelG_ColorPairEqual
{
  bool operator()(const CreoModelG_ColorPair& theLeft, const CreoModelG_ColorPair& theRight) const
  {
    return SameColorKey(theLeft, theRight);
  }
};

} // namespace internal
} // namespace telva

#endif
