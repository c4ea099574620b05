// Where a rect lands on screen, in the terms SDL draws with: centre, size, angle and mirror.
#pragma once

#include "engine/core/math.h"

namespace engine::sdl {

// The rotation and scale of a rect-to-pixels transform. A transform that skews (a rotated
// child under a parent scaled unevenly) has no exact form here; it is drawn as its nearest
// rotation and axis scales, which is right for every rotation about z and every scale.
struct Placement {
  engine::Vec2 centre;      // pixels
  float scaleX = 1;         // pixels per rect unit along the rect's own x axis, >= 0
  float scaleY = 1;         // ... along its y axis, >= 0
  double angleDegrees = 0;  // clockwise on screen, as SDL_RenderCopyEx turns
  bool mirrored = false;    // flipped along the rect's x axis (drawn mirrored left-right)
};

Placement Place(const engine::Affine& rectToPixels);

}  // namespace engine::sdl
