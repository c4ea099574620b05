// Routines: suspension, nested routines and the per-engine scheduler.
#include "engine/core/routine.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/log.h"

namespace engine {
namespace {
// Runs coroutines frame by frame. Start puts a routine in a slot and runs it at once to its first
// suspension, where the awaiter notes in the promise what it waits for. Each Tick then goes
// through RunStep to Advance, which resumes the routine once that wait is met. A nested routine
// has no slot of its own: Advance follows the chain of children down to the innermost one. Finish
// logs an escaped exception and empties the slot, which Compact removes later.
constexpr double kTimeEpsilon = 1e-6;

void MarkWait(Routine::Handle h, Routine::WaitKind kind) {
  auto& p = h.promise();
  p.wait = kind;
  p.waitStart = p.scheduler ? p.scheduler->Now() : 0;
  p.waitFrame = p.scheduler ? p.scheduler->Frame() : 0;
}
}  // namespace

bool Routine::ChildAwaiter::await_suspend(Handle parent) {
  Handle c = child.handle();
  // Must be set before the child runs, since its own waits read the clock and frame through it.
  c.promise().scheduler = parent.promise().scheduler;
  c.resume();  // the child's first steps run inside the parent's step
  // A child that finished without suspending lets the parent carry on in the same step.
  if (c.done()) return false;
  parent.promise().wait = WaitKind::Child;
  parent.promise().child = c;
  return true;
}

void Routine::ChildAwaiter::await_resume() {
  if (child.Valid() && child.handle().promise().exception) {
    // The parent may catch this; if it does not, the exception climbs to the outermost routine,
    // where Finish logs it.
    std::rethrow_exception(child.handle().promise().exception);
  }
}

void WaitForSeconds::await_suspend(Routine::Handle h) const {
  MarkWait(h, Routine::WaitKind::Time);
  h.promise().waitSeconds = seconds;
}

void WaitUntil::await_suspend(Routine::Handle h) {
  MarkWait(h, Routine::WaitKind::Condition);
  h.promise().condition = std::move(condition);
}

void NextFrame::await_suspend(Routine::Handle h) const {
  MarkWait(h, Routine::WaitKind::NextFrame);
}

Scheduler::~Scheduler() { Clear(); }

RoutineHandle Scheduler::Start(Routine routine, Component* owner) {
  if (!routine.Valid() || routine.Done()) return {};
  auto slot = std::make_unique<Slot>();
  slot->id = nextId_++;
  slot->owner = owner;
  if (owner) slot->ownerWatch = owner->Life().Watch();
  slot->routine = std::move(routine);
  slot->routine.handle().promise().scheduler = this;
  // The slot lives on the heap, so this reference holds even if the routine starts others and
  // slots_ grows.
  Slot& ref = *slot;
  slots_.push_back(std::move(slot));
  RoutineHandle handle{ref.id};
  RunStep(ref, /*first=*/true);
  return IsRunning(handle) ? handle : RoutineHandle{};
}

void Scheduler::RunStep(Slot& slot, bool first) {
  ++slot.runningDepth;
  bool finished = false;
  Routine::Handle h = slot.routine.handle();
  if (first) {
    h.resume();
    finished = h.done();
  } else {
    finished = Advance(h);
  }
  --slot.runningDepth;
  if (finished || slot.stopRequested) Finish(slot);
}

bool Scheduler::WaitMet(const Routine::promise_type& p) const {
  switch (p.wait) {
    case Routine::WaitKind::None:
      return true;
    case Routine::WaitKind::NextFrame:
      return frame_ > p.waitFrame;
    case Routine::WaitKind::Time:
      // The frame test makes even a wait of 0 seconds last until a later frame. The epsilon
      // absorbs rounding: if sixty steps of 1/60 add up to 0.9999999999, a one-second wait still
      // ends on that frame, not the next.
      return frame_ > p.waitFrame && now_ - p.waitStart + kTimeEpsilon >= p.waitSeconds;
    case Routine::WaitKind::Condition:
      return frame_ > p.waitFrame && (!p.condition || p.condition());
    case Routine::WaitKind::Child:
      // Advance deals with children itself before it asks here.
      return false;
  }
  return false;
}

bool Scheduler::Advance(Routine::Handle h) {
  auto& p = h.promise();
  if (p.wait == Routine::WaitKind::Child) {
    // When the child finishes, the parent resumes in the same tick.
    if (!Advance(p.child)) return false;
    p.child = {};  // finished; the parent's await_resume reads it and its awaiter frees it
  } else if (!WaitMet(p)) {
    return false;
  }
  // Cleared before resuming, because the resumed code records its next wait during resume;
  // clearing afterwards would wipe that out.
  p.wait = Routine::WaitKind::None;
  p.condition = nullptr;
  h.resume();
  return h.done();
}

void Scheduler::Finish(Slot& slot) {
  if (!slot.routine.Valid()) return;
  Routine::Handle h = slot.routine.handle();
  if (h.done() && h.promise().exception) {
    // The owner may be destroyed by now, so its name is read only while the watch holds.
    std::string where =
        slot.owner && !slot.ownerWatch.expired() ? slot.owner->DebugName() : "(gone)";
    try {
      std::rethrow_exception(h.promise().exception);
    } catch (const std::exception& e) {
      Log::Error("Exception in routine of " + where + ": " + e.what());
    } catch (...) {
      Log::Error("Exception in routine of " + where + ": unknown");
    }
  }
  slot.routine = Routine();  // destroys the frame and every nested routine with it
  slot.owner = nullptr;
}

Scheduler::Slot* Scheduler::Find(uint64_t id) const {
  for (const auto& s : slots_) {
    if (s && s->id == id && s->routine.Valid()) return s.get();
  }
  return nullptr;
}

void Scheduler::Stop(RoutineHandle handle) {
  Slot* slot = Find(handle.id);
  if (!slot) return;
  // A coroutine may be destroyed only while suspended. One that stops itself is therefore just
  // marked, and RunStep finishes it once control returns.
  if (slot->runningDepth > 0) {
    slot->stopRequested = true;
    return;
  }
  Finish(*slot);
}

void Scheduler::StopAllOf(const Component* owner) {
  for (const auto& s : slots_) {
    if (!s || s->owner != owner || !s->routine.Valid()) continue;
    if (s->runningDepth > 0) {
      s->stopRequested = true;
    } else {
      Finish(*s);
    }
  }
}

bool Scheduler::IsRunning(RoutineHandle handle) const {
  Slot* s = Find(handle.id);
  return s && !s->stopRequested;
}

size_t Scheduler::CountOf(const Component* owner) const {
  return std::count_if(slots_.begin(), slots_.end(), [&](const auto& s) {
    return s && s->routine.Valid() && !s->stopRequested && s->owner == owner;
  });
}

size_t Scheduler::Count() const {
  return std::count_if(slots_.begin(), slots_.end(),
                       [](const auto& s) { return s && s->routine.Valid() && !s->stopRequested; });
}

void Scheduler::Tick() {
  ++ticking_;
  const size_t n = slots_.size();  // routines started during the tick wait for the next one
  for (size_t i = 0; i < n; ++i) {
    Slot* slot = slots_[i].get();
    if (!slot || !slot->routine.Valid()) continue;
    // The owner was destroyed, so the routine ends without running any more of its code.
    if (slot->owner && slot->ownerWatch.expired()) {
      Finish(*slot);
      continue;
    }
    RunStep(*slot, /*first=*/false);
  }
  --ticking_;
  Compact();
}

void Scheduler::Compact() {
  // Erasing now would shift the slots under the index loop in Tick.
  if (ticking_ > 0) return;
  std::erase_if(slots_,
                [](const auto& s) { return !s || (!s->routine.Valid() && s->runningDepth == 0); });
}

// Ignores runningDepth, so no routine of this scheduler may be executing when it is called.
void Scheduler::Clear() {
  for (auto& s : slots_) {
    if (s) s->routine = Routine();
  }
  slots_.clear();
}

}  // namespace engine
