/*
 * Holds a cancel flag and a progress value in a State held by shared_ptr, so objects sharing that
 * State see the same flag and value. SetValue only ever raises the value.
 */
#include <telva/Base_ProgressStatus.hxx>

#include <atomic>

namespace telva {

struct Base_ProgressStatus::State
{
  std::atomic<bool> Canceled{false};
  std::atomic<double> Value{0.0};
};

Base_ProgressStatus::Base_ProgressStatus() : myState(std::make_shared<State>()) {}

bool Base_ProgressStatus::WasCanceled() const
{
  return myState->Canceled.load(std::memory_order_relaxed);
}

void Base_ProgressStatus::Cancel()
{
  myState->Canceled.store(true, std::memory_order_relaxed);
}

double Base_ProgressStatus::Value() const
{
  return myState->Value.load(std::memory_order_relaxed);
}

void Base_ProgressStatus::SetValue(double theValue)
{
  // Progress only moves forward, also when scopes close out of order across threads.
  double aCurrent = myState->Value.load(std::memory_order_relaxed);
  // On failure compare_exchange_weak reloads aCurrent. The loop ends once the store succeeds or
  // the stored value is already at least theValue.
  while (theValue > aCurrent && !myState->Value.compare_exchange_weak(aCurrent, theValue)) {
  }
}

} // namespace telva
