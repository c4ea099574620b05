// Where a rect lands on screen.
#include "engine/backends/sdl/placement.h"

#include <cmath>
#include <numbers>

namespace engine::sdl {

Placement Place(const engine::Affine& m) {
  Placement p;
  p.centre = m.Apply({0, 0});
  p.scaleX = std::hypot(m.a, m.b);
  p.scaleY = std::hypot(m.c, m.d);
  // The angle follows the rect's y axis; a mirror then shows up as a flipped x axis, which SDL
  // applies before it rotates.
  p.angleDegrees = std::atan2(-m.c, m.d) * 180.0 / std::numbers::pi;
  p.mirrored = m.Determinant() < 0;
  return p;
}

}  // namespace engine::sdl
