// Rect transforms on the logical 720 x 1280 portrait canvas.
#pragma once

#include "engine/core/math.h"

namespace engine {

constexpr float kCanvasWidth = 720;
constexpr float kCanvasHeight = 1280;

// Position of the rect's centre relative to the parent's centre, in canvas units, x to the
// right and y downwards (as on screen and in SVG). Rotation is Euler angles in degrees applied
// z, then x, then y: z turns the rect in the canvas plane; x and y tilt it, which on a flat
// canvas foreshortens its height (x) and width (y) by the cosine of the angle.
struct RectTransform {
  Vec2 position;
  Vec2 size{100, 100};
  Vec2 scale{1, 1};
  Vec3 rotation;

  // Maps the rect's own frame (origin at its centre) into the parent's frame.
  Affine LocalToParent() const;
};

}  // namespace engine
