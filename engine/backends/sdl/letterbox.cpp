// Fitting the canvas into the window.
#include "engine/backends/sdl/letterbox.h"

#include <algorithm>

#include "engine/core/rect_transform.h"

namespace engine::sdl {

// Centres the canvas in the window at the largest uniform scale that shows all of it, and undoes
// that mapping for window points.
Letterbox ComputeLetterbox(int windowWidth, int windowHeight) {
  if (windowWidth <= 0 || windowHeight <= 0) return {0, 0, 0};
  // The tighter axis sets the scale: 1440 x 1280 gives min(2, 1) = 1 and side bars of 360 pixels.
  float scale = std::min(static_cast<float>(windowWidth) / kCanvasWidth,
                         static_cast<float>(windowHeight) / kCanvasHeight);
  return {scale, (static_cast<float>(windowWidth) - kCanvasWidth * scale) / 2,
          (static_cast<float>(windowHeight) - kCanvasHeight * scale) / 2};
}

engine::Vec2 WindowToCanvas(const Letterbox& box, float windowX, float windowY) {
  // Avoids dividing by zero; OnCanvas rejects this point.
  if (box.scale <= 0) return {-1, -1};
  return {(windowX - box.offsetX) / box.scale, (windowY - box.offsetY) / box.scale};
}

bool OnCanvas(engine::Vec2 p) {
  return p.x >= 0 && p.x <= kCanvasWidth && p.y >= 0 && p.y <= kCanvasHeight;
}

}  // namespace engine::sdl
