// Tween sequences: a timeline of steps with a start delay and start and completion callbacks.
#include "engine/tween/sequence.h"

#include <algorithm>
#include <utility>

#include "engine/core/engine.h"

namespace engine {
namespace {
// Same tolerance as timed waits: a moment is reached on the frame whose clock meets it.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

Sequence::Sequence(Key, Component* owner) : owner_(owner), hasOwner_(owner != nullptr) {}

Sequence& Sequence::OnStart(std::function<void()> fn) {
  if (state_ == State::Building) onStart_ = std::move(fn);
  return *this;
}

Sequence& Sequence::SetDelay(double seconds) {
  if (state_ == State::Building) delay_ = std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::Append(TweenStep step) {
  if (state_ != State::Building) return *this;
  lastStart_ = end_;
  end_ += step.Seconds();
  steps_.push_back({std::move(step), lastStart_});
  return *this;
}

Sequence& Sequence::Join(TweenStep step) {
  if (state_ != State::Building) return *this;
  end_ = std::max(end_, lastStart_ + step.Seconds());
  steps_.push_back({std::move(step), lastStart_});
  return *this;
}

Sequence& Sequence::AppendInterval(double seconds) {
  if (state_ == State::Building) end_ += std::max(0.0, seconds);
  return *this;
}

Sequence& Sequence::AppendCallback(std::function<void()> fn) {
  return Append(TweenStep::Call(std::move(fn)));
}

Sequence& Sequence::OnComplete(std::function<void()> fn) {
  if (state_ == State::Building) onComplete_ = std::move(fn);
  return *this;
}

void Sequence::Play() {
  if (state_ != State::Building) return;
  state_ = State::Playing;
  if (Engine* engine = Engine::Current()) playFrame_ = engine->FrameCount();
}

bool Sequence::LostTarget() const {
  if (hasOwner_ && !owner_) return true;
  return std::any_of(steps_.begin(), steps_.end(),
                     [](const Placed& p) { return p.step.TargetGone(); });
}

void Sequence::Advance(double seconds, std::optional<uint64_t> frame) {
  if (state_ != State::Playing) return;
  if (LostTarget()) return End();
  if (playFrame_ && frame && *playFrame_ == *frame) return;
  elapsed_ += seconds;

  // Phase 1: the delay, then the start callback.
  if (!started_) {
    if (elapsed_ + kTimeEpsilon < delay_) return;
    started_ = true;
    if (onStart_) onStart_();
    if (state_ != State::Playing || LostTarget()) return End();
  }

  // Phase 2: every step that is due, in timeline order.
  const double t = elapsed_ - delay_;
  AdvanceSteps(t);
  if (state_ != State::Playing) return;

  // Phase 3: the end of the timeline.
  if (t + kTimeEpsilon >= end_) {
    End();
    if (onComplete_) onComplete_();
  }
}

void Sequence::AdvanceSteps(double t) {
  // Steps are placed in non-decreasing start order (Append and Join never place earlier), so
  // walking them in order meets them in timeline order.
  for (size_t i = 0; i < steps_.size(); ++i) {
    Placed& p = steps_[i];
    if (p.finished) continue;
    if (t + kTimeEpsilon < p.at) break;
    if (p.step.TargetGone()) return End();
    if (!p.started) {
      p.started = true;
      p.step.Begin();
    }
    const double length = p.step.Seconds();
    const bool done = t + kTimeEpsilon >= p.at + length;
    p.finished = done;
    p.step.Apply(done || length <= 0 ? 1.0 : (t - p.at) / length);
    // A callback step may have killed this sequence or destroyed a target.
    if (state_ != State::Playing) return;
  }
}

}  // namespace engine
