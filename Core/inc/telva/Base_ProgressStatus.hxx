#ifndef _Base_ProgressStatus_HeaderFile
#define _Base_ProgressStatus_HeaderFile

#include <telva/Base_Macros.hxx>

#include <memory>

namespace telva {

//! Progress (0 to 100) and cancellation of one long operation. Copies share one state, so a copy handed
//! down to a parser sees a cancel made through the caller's copy.
class TELVA_EXPORT Base_ProgressStatus
{
public:
  Base_ProgressStatus();
  Base_ProgressStatus(const Base_ProgressStatus&) = default;
  Base_ProgressStatus& operator=(const Base_ProgressStatus&) = default;

  bool WasCanceled() const;
  void Cancel();
  //! Progress in percent.
  double Value() const;

private:
  friend class Base_ProgressScope;
  struct State;
  std::shared_ptr<State> myState;
  void SetValue(double theValue);
};

} // namespace telva

#endif
