// Routines: C++20 coroutines that run across frames, owned by a component.
//
// A routine function returns `Routine` and uses co_await on:
//   WaitForSeconds{s}  finishes on the first later frame at which s seconds of frame time passed;
//   WaitUntil{fn}      finishes on the first later frame at which fn() is true;
//   NextFrame{}        finishes on the next frame;
//   another Routine    runs it as part of this one: its first steps run at once, and stopping
//                      this routine stops (destroys) it too.
// Every wait resumes on a later frame, never inside the call that suspended, so a loop that
// waits can never spin within one frame.
//
// GCC 12 may destroy a temporary of a co_await expression twice. Keep the lambdas given to
// WaitUntil to captures of pointers and plain values (the owning object lives in the routine's
// parameters), or name the awaiter first: `WaitUntil ready{...}; co_await ready;`.
#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/lifetime.h"

namespace engine {

class Component;
class Scheduler;

class Routine {
 public:
  struct promise_type;
  using Handle = std::coroutine_handle<promise_type>;

  enum class WaitKind { None, Time, Condition, NextFrame, Child };

  struct promise_type {
    Scheduler* scheduler = nullptr;
    WaitKind wait = WaitKind::None;
    double waitSeconds = 0;
    double waitStart = 0;
    uint64_t waitFrame = 0;
    std::function<bool()> condition;
    Handle child;  // non-owning: the child Routine object lives in this coroutine's frame
    std::exception_ptr exception;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() { exception = std::current_exception(); }
  };

  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  bool Done() const { return !handle_ || handle_.done(); }
  Handle handle() const { return handle_; }
  Handle Release() { return std::exchange(handle_, {}); }

  // Awaiting a routine runs it inside the awaiting one.
  struct ChildAwaiter;
  ChildAwaiter operator co_await() &&;

 private:
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

struct Routine::ChildAwaiter {
  Routine child;
  bool await_ready() const noexcept { return !child.Valid(); }
  bool await_suspend(Handle parent);
  void await_resume();
};

inline Routine::ChildAwaiter Routine::operator co_await() && {
  return ChildAwaiter{std::move(*this)};
}

struct WaitForSeconds {
  double seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

struct WaitUntil {
  std::function<bool()> condition;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h) const;
  void await_resume() const noexcept {}
};

// Identifies a started routine; stays harmless after the routine ended.
struct RoutineHandle {
  uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
  friend bool operator==(RoutineHandle, RoutineHandle) = default;
};

// Runs the routines of one engine. Owned by the engine; components start routines through it.
class Scheduler {
 public:
  Scheduler() = default;
  Scheduler(const Scheduler&) = delete;
  Scheduler& operator=(const Scheduler&) = delete;
  ~Scheduler();

  // Frame clock as seen by waits: the time at the start of the current frame and its number.
  double Now() const { return now_; }
  uint64_t Frame() const { return frame_; }
  void SetClock(double now, uint64_t frame) {
    now_ = now;
    frame_ = frame;
  }

  // Takes the routine, runs its first steps at once and keeps it until it ends or is stopped.
  // An owner that is destroyed or deactivated stops it (the engine calls StopAllOf).
  RoutineHandle Start(Routine routine, Component* owner);
  // Stops a routine. Stopping one that is running right now (it stopped itself, or deactivated
  // its own object) takes effect when its current step returns.
  void Stop(RoutineHandle handle);
  void StopAllOf(const Component* owner);
  bool IsRunning(RoutineHandle handle) const;
  size_t CountOf(const Component* owner) const;
  size_t Count() const;

  // Resumes every routine whose wait is met. Routines started during the call run next frame.
  void Tick();
  void Clear();

 private:
  struct Slot {
    uint64_t id = 0;
    Routine routine;
    Component* owner = nullptr;
    std::weak_ptr<const void> ownerWatch;
    int runningDepth = 0;
    bool stopRequested = false;
  };

  // Returns true when the routine rooted at h has finished.
  bool Advance(Routine::Handle h);
  bool WaitMet(const Routine::promise_type& p) const;
  void RunStep(Slot& slot, bool first);
  void Finish(Slot& slot);
  Slot* Find(uint64_t id) const;
  void Compact();

  std::vector<std::unique_ptr<Slot>> slots_;
  uint64_t nextId_ = 1;
  double now_ = 0;
  uint64_t frame_ = 0;
  int ticking_ = 0;
};

}  // namespace engine
