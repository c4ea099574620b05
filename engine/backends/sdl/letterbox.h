// Fitting the 720 x 1280 canvas into a window of any size, and mapping window points back.
#pragma once

#include "engine/core/math.h"

namespace engine::sdl {

// The canvas drawn at `scale` pixels per canvas unit, its top-left corner at (offsetX, offsetY)
// pixels; the rest of the window is bars. The whole canvas is always visible.
struct Letterbox {
  float scale;
  float offsetX, offsetY;
};

// For a drawable of windowWidth x windowHeight pixels. A degenerate size (zero or negative, as a
// minimised window reports) gives scale 0.
Letterbox ComputeLetterbox(int windowWidth, int windowHeight);

// The canvas point (origin top-left) under a pixel of the drawable. Points in the bars map
// outside 0..720 x 0..1280; a zero scale maps everything to (-1, -1).
engine::Vec2 WindowToCanvas(const Letterbox& box, float windowX, float windowY);

// Whether a canvas point lies on the canvas (edges included).
bool OnCanvas(engine::Vec2 canvasPoint);

}  // namespace engine::sdl
