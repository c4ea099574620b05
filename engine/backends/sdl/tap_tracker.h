// Turns pointer presses and releases in window coordinates into taps on the canvas.
#pragma once

#include <optional>

#include "engine/backends/sdl/letterbox.h"
#include "engine/core/math.h"

namespace engine::sdl {

// A tap is a release close to its press, delivered at the press point (where the finger
// landed), as a phone button fires on release. Presses in the letterbox bars start nothing.
// Coordinates are in window units; on high-DPI screens the drawable has more pixels than the
// window has units, which Resize accounts for.
class TapTracker {
 public:
  // How far (canvas units) a finger may slide between press and release and still tap.
  static constexpr float kSlop = 32;

  // The window's size in its own units and the drawable's in pixels. Until called, both are
  // taken as the canvas size.
  void Resize(int windowWidth, int windowHeight, int pixelWidth, int pixelHeight);
  const Letterbox& Box() const { return box_; }

  // The canvas point under a window point.
  engine::Vec2 ToCanvas(float windowX, float windowY) const;

  void Press(float windowX, float windowY);
  // The canvas point to tap, or nothing when there was no press on the canvas or the pointer
  // slid away. Ends the press either way.
  std::optional<engine::Vec2> Release(float windowX, float windowY);
  void Cancel() { pressed_.reset(); }

 private:
  Letterbox box_{1, 0, 0};
  float pixelsPerUnitX_ = 1, pixelsPerUnitY_ = 1;
  std::optional<engine::Vec2> pressed_;
};

}  // namespace engine::sdl
