// One step of a tween sequence: a local move, an alpha fade, or a callback, on a linked target.
#pragma once

#include <functional>
#include <variant>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace engine {

// A step holds its target through a Link, so it never touches a destroyed target. Its start
// value is read when the step starts, not when it is built, so a step continues from wherever
// the steps before it left the target. A step built on no target (null) does nothing for its
// length; a step whose target was destroyed reports it and its sequence ends.
class TweenStep {
 public:
  static TweenStep Move(GameObject* object, Vec2 to, double seconds, Ease ease);
  static TweenStep ImageAlpha(Image* image, float alpha, double seconds, Ease ease);
  static TweenStep GroupAlpha(CanvasGroup* group, float alpha, double seconds, Ease ease);
  static TweenStep Call(std::function<void()> fn);

  double Seconds() const { return seconds_; }
  // Whether the target it was built on has since been destroyed.
  bool TargetGone() const;
  // Reads the start value from the target.
  void Begin();
  // Sets the target to the value at linear progress `t` in [0, 1] (a callback runs at t = 1).
  void Apply(double t);

 private:
  struct MoveState {
    Link<GameObject> object;
    Vec2 from, to;
  };
  struct ImageState {
    Link<Image> image;
    float from = 0, to = 0;
  };
  struct GroupState {
    Link<CanvasGroup> group;
    float from = 0, to = 0;
  };
  struct CallState {
    std::function<void()> fn;
  };

  TweenStep(std::variant<MoveState, ImageState, GroupState, CallState> what, double seconds,
            Ease ease, bool targeted);

  std::variant<MoveState, ImageState, GroupState, CallState> what_;
  double seconds_;
  Ease ease_;
  bool targeted_;  // built on a live target (callbacks count as targeted)
};

// The steps of a sequence (see Sequence). `seconds` below 0 counts as 0.
TweenStep MoveLocal(GameObject* object, Vec2 to, double seconds, Ease ease = kDefaultEase);
TweenStep FadeImage(Image* image, float alpha, double seconds, Ease ease = kDefaultEase);
TweenStep FadeGroup(CanvasGroup* group, float alpha, double seconds, Ease ease = kDefaultEase);

}  // namespace engine
