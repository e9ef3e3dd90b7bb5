/*
 * Maps a local progress range onto a slice of a shared Base_ProgressStatus. A scope covers the
 * absolute span from myStart to myStart plus myExtent, and SetRange sets its local units. SetValue
 * converts local values to absolute ones, and child scopes take consecutive weight slices of their
 * parent's local range. Close, which the destructor also runs, pushes the status to the end of the
 * span.
 */
#include <telva/Base_ProgressScope.hxx>

#include <algorithm>

namespace telva {

Base_ProgressScope::Base_ProgressScope(Base_ProgressStatus& theStatus, float theWeight)
  : myStatus(theStatus)
  , myStart(theStatus.Value())
  , myExtent(std::max(0.0, std::min<double>(theWeight, 100.0 - theStatus.Value())))
{
}

Base_ProgressScope::Base_ProgressScope(Base_ProgressScope& theParent, float theWeight)
  : myStatus(theParent.myStatus)
{
  const double aLength = theParent.myTo - theParent.myFrom;
  const double aLocalStart = theParent.myNextChild;
  // Cut at the parent's end. e.g. a parent with range 0..10, start 20 and extent 50 gives a first
  // child of weight 4 the span 20..40.
  const double aLocalEnd = std::min(theParent.myTo, aLocalStart + std::max(0.0, double(theWeight)));
  theParent.myNextChild = aLocalEnd;
  myStart = theParent.Absolute(aLocalStart);
  myExtent = aLength > 0.0 ? theParent.Absolute(aLocalEnd) - myStart : 0.0;
}

Base_ProgressScope::~Base_ProgressScope()
{
  Close();
}

void Base_ProgressScope::SetRange(double theFrom, double theTo)
{
  myFrom = theFrom;
  myTo = theTo > theFrom ? theTo : theFrom;
  myNextChild = myFrom;
}

double Base_ProgressScope::Absolute(double theLocal) const
{
  // An empty range maps every value to the start. Other values are clamped into the range before
  // scaling.
  const double aLength = myTo - myFrom;
  if (aLength <= 0.0) {
    return myStart;
  }
  const double aClamped = std::max(myFrom, std::min(myTo, theLocal));
  return myStart + myExtent * (aClamped - myFrom) / aLength;
}

void Base_ProgressScope::SetValue(double theValue)
{
  if (!myClosed) {
    myStatus.SetValue(Absolute(theValue));
  }
}

void Base_ProgressScope::Close()
{
  if (myClosed) {
    return;
  }
  myClosed = true;
  myStatus.SetValue(myStart + myExtent);
}

} // namespace telva
