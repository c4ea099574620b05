// Turns pointer presses and releases into taps.
#include "engine/backends/sdl/tap_tracker.h"

#include <cmath>

namespace engine::sdl {

// Window points are scaled to drawable pixels and then mapped through the letterbox, so the press,
// its release and the slop test all work in canvas units. Between calls only the press point is
// remembered, and each new Press overwrites it.
void TapTracker::Resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight) {
  box_ = ComputeLetterbox(pixelWidth, pixelHeight);
  pixelsPerUnitX_ =
      windowWidth > 0 ? static_cast<float>(pixelWidth) / static_cast<float>(windowWidth) : 1;
  pixelsPerUnitY_ =
      windowHeight > 0 ? static_cast<float>(pixelHeight) / static_cast<float>(windowHeight) : 1;
  // A press made under the old geometry would map elsewhere now.
  pressed_.reset();
}

engine::Vec2 TapTracker::ToCanvas(float windowX, float windowY) const {
  return WindowToCanvas(box_, windowX * pixelsPerUnitX_, windowY * pixelsPerUnitY_);
}

void TapTracker::Press(float windowX, float windowY) {
  engine::Vec2 p = ToCanvas(windowX, windowY);
  if (OnCanvas(p)) {
    pressed_ = p;
  } else {
    pressed_.reset();
  }
}

std::optional<engine::Vec2> TapTracker::Release(float windowX, float windowY) {
  // Taken out before the tests below, so one press gives at most one tap.
  std::optional<engine::Vec2> press = pressed_;
  pressed_.reset();
  if (!press) return std::nullopt;
  engine::Vec2 d = ToCanvas(windowX, windowY) - *press;
  // A slide of exactly kSlop still taps.
  if (std::hypot(d.x, d.y) > kSlop) return std::nullopt;
  return press;
}

}  // namespace engine::sdl
