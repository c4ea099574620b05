// Tween sequences: a timeline of steps with a start delay and start and completion callbacks.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/tween/tween_step.h"

namespace engine {

// Built through TweenSystem::NewSequence, then played:
//   Sequence& s = tweens.NewSequence(this);
//   s.OnStart(show).SetDelay(1);
//   s.Append(MoveLocal(note, {0, 160}, 1, Ease::InOutSine));
//   s.Join(FadeImage(noteImage, 0, 1, Ease::OutSine));
//   s.OnComplete(hide).Play();
// Timeline: Append places a step where the timeline ends so far; Join places it at the start of
// the step placed just before it, so the two run together; AppendInterval adds empty time.
// A played sequence waits its delay, then runs OnStart, the steps (in timeline order; steps that
// start at the same moment in the order they were added), and OnComplete once the timeline's
// end is reached. Each callback runs at most once. Time is frame time and counts as a timed
// wait's does: a one-second sequence played during frame N (or a tap after it) ends in the same
// frame as a one-second WaitForSeconds started there.
//
// Ending quietly: when the owner (if one was given) or the target of any step is destroyed, the
// sequence ends at once without calling anything more; TweenSystem::Kill ends it the same way.
//
// The reference NewSequence returns is valid until the sequence ends; build and play it in the
// same call. Changes after Play are ignored. A sequence never played waits (doing nothing)
// until its owner is destroyed or killed.
class Sequence {
 public:
  // Only the tween system makes sequences.
  class Key {
    friend class TweenSystem;
    Key() = default;
  };
  Sequence(Key, Component* owner);
  Sequence(const Sequence&) = delete;
  Sequence& operator=(const Sequence&) = delete;

  Sequence& OnStart(std::function<void()> fn);
  // Seconds of waiting between Play and the start callback; below 0 counts as 0.
  Sequence& SetDelay(double seconds);
  Sequence& Append(TweenStep step);
  Sequence& Join(TweenStep step);
  Sequence& AppendInterval(double seconds);
  // A callback placed on the timeline like a step of no length.
  Sequence& AppendCallback(std::function<void()> fn);
  Sequence& OnComplete(std::function<void()> fn);
  void Play();

  // Length of the timeline, without the delay.
  double Duration() const { return end_; }
  bool IsPlaying() const { return state_ == State::Playing; }
  bool HasEnded() const { return state_ == State::Ended; }

 private:
  friend class TweenSystem;
  enum class State { Building, Playing, Ended };
  struct Placed {
    TweenStep step;
    double at;
    bool started = false;
    bool finished = false;
  };

  bool OwnedBy(const Component* owner) const { return hasOwner_ && owner_.Get() == owner; }
  // Something it depends on was destroyed: the owner or a step's target.
  bool LostTarget() const;
  // Moves the clock on by the `seconds` of engine frame `frame` and applies what is due; ends
  // the sequence at its end. The frame Play was called in does not count: its time had already
  // passed, as it has for a timed wait started then.
  void Advance(double seconds, std::optional<uint64_t> frame);
  void AdvanceSteps(double t);
  void End() { state_ = State::Ended; }

  Link<Component> owner_;
  bool hasOwner_;
  std::vector<Placed> steps_;
  double lastStart_ = 0;  // where the step placed last starts; Join places the next one there
  double end_ = 0;
  double delay_ = 0;
  double elapsed_ = 0;                 // since Play
  std::optional<uint64_t> playFrame_;  // the engine frame Play was called in
  bool started_ = false;
  State state_ = State::Building;
  std::function<void()> onStart_;
  std::function<void()> onComplete_;
};

}  // namespace engine
