/*
 * Runs coroutines that belong to components. Starting one takes its first step at once, and each
 * `co_await` of a Wait records in the shared RoutineRun which frame to resume and when. The
 * scheduler's two passes resume what is due, and `sweep` later frees what has ended.
 */
#include "platform/core/routine.h"

#include "platform/core/engine.h"

namespace platform {
namespace {

// Sums of frame times fall a hair short of the waits that they should equal.
constexpr double kTimeTolerance = 1e-6;

}  // namespace

struct RoutineRun {
  RoutineRun(Component& component, Routine routine) : owner(&component), root(std::move(routine)) {}
  bool live() const { return !ended && owner; }

  Handle<Component> owner;
  Routine root;
  std::coroutine_handle<> innermost;
  Wait::Kind waitingFor = Wait::Kind::Seconds;
  double dueTime = engine().time();
  std::uint64_t dueFrame = 0;
  bool ended = false;
};

void Wait::await_suspend(Routine::Frame waiting) const {
  RoutineRun& run = *waiting.promise().run;
  if (run.waitingFor != Kind::Seconds) run.dueTime = engine().time();
  run.innermost = waiting;
  run.waitingFor = kind;
  run.dueFrame = engine().frameNumber() + (kind == Kind::Frames ? static_cast<std::uint64_t>(amount) : 1);
  // Adds to the previous due time, not to the present: two waits of 0.5 from time 10 fall due at
  // 10.5 and 11, even if the first resumes at 10.52.
  if (kind == Kind::Seconds) run.dueTime += amount;
}

bool RoutineHandle::running() const {
  const auto run = run_.lock();
  return run && run->live();
}

void RoutineHandle::stop() {
  // Only marks the run, so a routine may stop itself; its frame lives until `sweep`.
  if (const auto run = run_.lock()) run->ended = true;
}

Routine finished(RoutineHandle other) {
  while (other.running()) co_await nextFrame();
}

RoutineHandle Scheduler::start(Component& owner, Routine routine) {
  const auto run = std::make_shared<RoutineRun>(owner, std::move(routine));
  run->root.frame_.promise().run = run.get();
  run->innermost = run->root.frame_;
  runs_.push_back(run);
  step(*run);
  return RoutineHandle(run);
}

void Scheduler::step(RoutineRun& run) {
  if (!run.live()) return;
  // Taken before resuming, because the step may destroy the owner and empty its handle.
  const Object& object = run.owner->object();
  run.innermost.resume();
  if (!run.root.frame_.done()) return;
  run.ended = true;
  guarded(object, [&] { run.root.await_resume(); });
}

void Scheduler::resumeDue() {
  // A step may start routines and grow `runs_`, hence the index and the fixed count.
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    RoutineRun& run = *runs_[i];
    if (run.waitingFor == Wait::Kind::EndOfFrame || engine().frameNumber() < run.dueFrame) continue;
    if (engine().time() + kTimeTolerance >= run.dueTime) step(run);
  }
}

void Scheduler::resumeAtEndOfFrame() {
  for (std::size_t i = 0, count = runs_.size(); i < count; ++i) {
    if (runs_[i]->waitingFor == Wait::Kind::EndOfFrame) step(*runs_[i]);
  }
}

void Scheduler::sweep() {
  std::erase_if(runs_, [](const auto& run) { return !run->live(); });
}

}  // namespace platform
