#ifndef _Base_ProgressScope_HeaderFile
#define _Base_ProgressScope_HeaderFile

#include <telva/Base_ProgressStatus.hxx>

namespace telva {

//! A weighted share of a status or of a parent scope. A scope's own range runs 0 to 100 unless SetRange
//! changes it; a child of weight w takes w / (range length) of its parent's share, starting where the
//! parent's earlier children ended. Closing (destroying) a scope completes its share.
class TELVA_EXPORT Base_ProgressScope
{
public:
  Base_ProgressScope(Base_ProgressStatus& theStatus, float theWeight = 100.0f);
  Base_ProgressScope(Base_ProgressScope& theParent, float theWeight = 1.0f);
  ~Base_ProgressScope();
  Base_ProgressScope(const Base_ProgressScope&) = delete;
  Base_ProgressScope& operator=(const Base_ProgressScope&) = delete;

  void SetRange(double theFrom, double theTo);
  //! Moves this scope's own position (in its range units) and reports it.
  void SetValue(double theValue);
  //! Completes the share now; later calls do nothing.
  void Close();

  bool WasCanceled() const { return myStatus.WasCanceled(); }
  Base_ProgressStatus& Status() { return myStatus; }

private:
  double Absolute(double theLocal) const;

private:
  Base_ProgressStatus myStatus;
  double myStart;    //!< absolute start of this scope's share
  double myExtent;   //!< absolute size of this scope's share
  double myFrom = 0.0;
  double myTo = 100.0;
  double myNextChild = 0.0; //!< local position where the next child starts
  bool myClosed = false;
};

} // namespace telva

#endif
