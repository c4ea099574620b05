// Where an object's rect lies on the canvas.
#include "app/content_rules/canvas_box.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/rect_transform.h"

namespace escape::content_rules {

// Walks from the object up to its root, composing transforms, then boxes the four corners. width
// and height ignore rotation while the box does not: a 100 x 50 rect turned a quarter gives 100 x
// 50 but a box 50 wide and 100 high.
PlacedRect Place(const engine::GameObject& object) {
  engine::Affine world = object.Rect().LocalToParent();
  for (const engine::GameObject* o = object.Parent(); o; o = o->Parent())
    world = o->Rect().LocalToParent() * world;
  // Up to here the origin is the canvas centre; the shift by half the canvas moves it to the
  // top-left corner that CanvasBox uses.
  world = engine::Affine::Translate({engine::kCanvasWidth / 2, engine::kCanvasHeight / 2}) * world;
  const engine::Vec2 half = object.Rect().size * 0.5f;
  PlacedRect out;
  out.width = object.Rect().size.x * std::hypot(world.a, world.b);
  out.height = object.Rect().size.y * std::hypot(world.c, world.d);
  bool first = true;
  for (float sx : {-1.0f, 1.0f}) {
    for (float sy : {-1.0f, 1.0f}) {
      engine::Vec2 p = world.Apply({half.x * sx, half.y * sy});
      // The first corner seeds the box; starting from the default zeros would stretch it to the
      // canvas origin.
      if (first) {
        out.box = {p.x, p.y, p.x, p.y};
        first = false;
      }
      out.box.left = std::min(out.box.left, p.x);
      out.box.right = std::max(out.box.right, p.x);
      out.box.top = std::min(out.box.top, p.y);
      out.box.bottom = std::max(out.box.bottom, p.y);
    }
  }
  return out;
}

float OverlapArea(const CanvasBox& a, const CanvasBox& b) {
  float w = std::min(a.right, b.right) - std::max(a.left, b.left);
  float h = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
  // Both sides are tested because boxes apart on both axes give two negatives: -10 x -5 would
  // count as 50.
  return w > 0 && h > 0 ? w * h : 0;
}

std::string Figure(float value) {
  float rounded = std::round(value * 10) / 10;
  char text[32];
  if (std::fabs(rounded - std::round(rounded)) < 1e-3f)
    std::snprintf(text, sizeof text, "%.0f", rounded);
  else
    std::snprintf(text, sizeof text, "%.1f", rounded);
  return text;
}

}  // namespace escape::content_rules
