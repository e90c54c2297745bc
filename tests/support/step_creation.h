#pragma once
// A creation's context for a test that runs one of its steps by itself: the step sees the
// program as Create Mission Now gives it, in a creation of its own that lasts while this lives
// (a temporary one, the call it is passed to). The faults the step goes on after are shown as
// they are met, in the order the top would show them.
#include "app/common/datafiles.h"
#include "app/common/program.h"
#include "app/writer/creation.h"
#include "app/writer/flights/plan.h"

namespace testing_support {

class StepCreation {
public:
  explicit StepCreation(app::Program& program)
      : watch_(program), context_(app::CreationContextOf(program, watch_, app::FaultsShownAtOnce(program))) {}
  StepCreation(const StepCreation&) = delete;
  StepCreation& operator=(const StepCreation&) = delete;
  operator const app::CreationContext&() const { return context_; }
  const app::CreationContext& context() const { return context_; }

private:
  app::CreationWatch watch_;
  app::CreationContext context_;
};

// A step's outcome as the creation meets it: a fault is the creation's failure, shown as the top
// shows it. Whether the step succeeded.
template <class T>
bool ToldAsTheTopDoes(app::Program& program, const app::CreationOutcome<T>& step) {
  if (step) return true;
  const std::shared_ptr<app::CreationFaults> faults = app::GatheredFaults(program);
  faults->fail(step.fault());
  faults->showGathered();
  return false;
}

// The flight plan built as Create Mission Now builds it, in a creation of its own, its fault told
// as the top tells it. Whether it was built.
inline bool BuildPlan(app::Program& program, const app::MissionRequest& request, app::FlightPlan& plan,
                      app::WriterHost& host) {
  return ToldAsTheTopDoes(program, app::mwFillTracker(StepCreation(program), request, plan, host));
}

} // namespace testing_support
