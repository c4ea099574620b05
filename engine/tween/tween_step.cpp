// One step of a tween sequence: a local move, an alpha fade, or a callback, on a linked target.
#include "engine/tween/tween_step.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Builds tween steps and plays them on their target. A step holds one of four states in a variant,
// and Begin, Apply and TargetGone pick the matching branch through std::visit. Overloaded makes
// that possible by merging one lambda per state into a single callable. Begin must run before
// Apply, because Apply blends from the start value that Begin stored in the state.
template <class... F>
struct Overloaded : F... {
  using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;  // clang 14 does not deduce aggregates by itself

float Lerp(float from, float to, double t) {
  // Returning `to` itself at the end leaves no rounding remainder, so a fade to 0 ends at exactly
  // 0. Progress above 1 also gives `to`. Halfway from 0.2 to 1 gives 0.6.
  return t >= 1 ? to : static_cast<float>(from + (to - from) * t);
}
}  // namespace

TweenStep::TweenStep(std::variant<MoveState, ImageState, GroupState, CallState> what,
                     double seconds, Ease ease, bool targeted)
    : what_(std::move(what)), seconds_(std::max(0.0, seconds)), ease_(ease), targeted_(targeted) {}

TweenStep TweenStep::Move(GameObject* object, Vec2 to, double seconds, Ease ease) {
  // The empty start position is a placeholder until Begin reads the real one. The null test is
  // taken here because the link alone cannot tell later whether there ever was a target.
  return TweenStep(MoveState{object, {}, to}, seconds, ease, object != nullptr);
}

TweenStep TweenStep::ImageAlpha(Image* image, float alpha, double seconds, Ease ease) {
  return TweenStep(ImageState{image, 0, alpha}, seconds, ease, image != nullptr);
}

TweenStep TweenStep::GroupAlpha(CanvasGroup* group, float alpha, double seconds, Ease ease) {
  return TweenStep(GroupState{group, 0, alpha}, seconds, ease, group != nullptr);
}

TweenStep TweenStep::Call(std::function<void()> fn) {
  // A callback has no link to lose, so TargetGone answers false for it even though it counts as
  // targeted.
  return TweenStep(CallState{std::move(fn)}, 0, Ease::Linear, true);
}

bool TweenStep::TargetGone() const {
  // Must come first: the link of a step built on null is empty too and would otherwise read as
  // destroyed.
  if (!targeted_) return false;
  return std::visit(Overloaded{[](const MoveState& s) { return !s.object; },
                               [](const ImageState& s) { return !s.image; },
                               [](const GroupState& s) { return !s.group; },
                               [](const CallState&) { return false; }},
                    what_);
}

void TweenStep::Begin() {
  std::visit(Overloaded{[](MoveState& s) {
                          if (GameObject* o = s.object.Get()) s.from = o->Rect().position;
                        },
                        [](ImageState& s) {
                          if (Image* i = s.image.Get()) s.from = i->color.a;
                        },
                        [](GroupState& s) {
                          if (CanvasGroup* g = s.group.Get()) s.from = g->alpha;
                        },
                        [](CallState&) {}},
             what_);
}

void TweenStep::Apply(double t) {
  const double e = Evaluate(ease_, t);
  std::visit(
      Overloaded{[&](MoveState& s) {
                   if (GameObject* o = s.object.Get()) {
                     o->Rect().position = {Lerp(s.from.x, s.to.x, e), Lerp(s.from.y, s.to.y, e)};
                   }
                 },
                 [&](ImageState& s) {
                   if (Image* i = s.image.Get()) i->color.a = Lerp(s.from, s.to, e);
                 },
                 [&](GroupState& s) {
                   if (CanvasGroup* g = s.group.Get()) g->alpha = Lerp(s.from, s.to, e);
                 },
                 [&](CallState& s) {
                   // Tests the linear `t`, not the eased value, so the curve cannot shift the
                   // moment of the call. Nothing records that it ran: a second Apply at 1 would
                   // call it again.
                   if (t >= 1 && s.fn) s.fn();
                 }},
      what_);
}

TweenStep MoveLocal(GameObject* object, Vec2 to, double seconds, Ease ease) {
  return TweenStep::Move(object, to, seconds, ease);
}
TweenStep FadeImage(Image* image, float alpha, double seconds, Ease ease) {
  return TweenStep::ImageAlpha(image, alpha, seconds, ease);
}
TweenStep FadeGroup(CanvasGroup* group, float alpha, double seconds, Ease ease) {
  return TweenStep::GroupAlpha(group, alpha, seconds, ease);
}

}  // namespace engine
