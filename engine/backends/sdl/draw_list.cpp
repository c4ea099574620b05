// What a frame shows, built from the scene tree.
#include "engine/backends/sdl/draw_list.h"

#include <algorithm>
#include <cmath>

#include "engine/core/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_walk.h"

namespace engine::sdl {
namespace {

// Below this opacity nothing reaches an 8-bit channel.
constexpr float kInvisibleAlpha = 0.5f / 255.0f;

// Compares exactly, without a tolerance: even a tiny move makes two commands differ, so
// FrameRenderer draws the moved command again instead of reusing its composite.
bool SameAffine(const engine::Affine& p, const engine::Affine& q) {
  return p.a == q.a && p.b == q.b && p.c == q.c && p.d == q.d && p.tx == q.tx && p.ty == q.ty;
}

// Whether the transformed rect can cover any canvas pixel.
bool TouchesCanvas(const engine::Affine& world, engine::Vec2 size) {
  // The determinant times the rect's area is the area on the canvas; a scale of zero on either
  // axis or an empty size ends here.
  if (std::fabs(world.Determinant()) * size.x * size.y <= 0) return false;
  float hx = size.x / 2, hy = size.y / 2;
  engine::Vec2 corners[] = {world.Apply({-hx, -hy}), world.Apply({hx, -hy}), world.Apply({hx, hy}),
                            world.Apply({-hx, hy})};
  // Takes the box around the four corners. For a rotated rect this box is larger than the rect, so
  // the test may keep one that just misses the canvas but does not drop one that overlaps it.
  float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
  for (const engine::Vec2& c : corners) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  // The comparisons are strict: a rect whose right edge lies exactly at x = 0 covers no pixel and
  // is left out.
  return maxX > 0 && minX < engine::kCanvasWidth && maxY > 0 && minY < engine::kCanvasHeight;
}

// Opacity is the image's own alpha times the node's: 0.5 times 0.003 is 0.0015, under the limit of
// about 0.00196, so no command is made. The cheap alpha test runs before the corners are
// transformed.
void AddImage(const engine::UiNode& node, const engine::Image& image, DrawList& out) {
  engine::Color color = image.color;
  color.a *= node.alpha;
  if (color.a < kInvisibleAlpha) return;
  const engine::Vec2 size = node.object->Rect().size;
  if (!TouchesCanvas(node.world, size)) return;
  DrawCommand c;
  c.kind = image.sprite.Empty() ? DrawKind::Fill : DrawKind::Sprite;
  c.world = node.world;
  c.size = size;
  c.color = color;
  c.content = image.sprite.name;
  c.preserveAspect = image.preserveAspect;
  out.push_back(std::move(c));
}

void AddLabel(const engine::UiNode& node, const engine::TextLabel& label, DrawList& out) {
  engine::Color color = label.color;
  color.a *= node.alpha;
  // A visibleLetters of -1 passes, as it means all letters; only 0 hides the label. The negated
  // font size test also rejects NaN. Unlike images, labels are not tested against the canvas.
  if (color.a < kInvisibleAlpha || label.text.empty() || label.visibleLetters == 0 ||
      !(label.fontSize > 0))
    return;
  DrawCommand c;
  c.kind = DrawKind::Text;
  c.world = node.world;
  c.size = node.object->Rect().size;
  c.color = color;
  c.content = label.text;
  // Filled by position, so the order must follow the fields of TextStyle.
  c.text = {label.fontSize, label.align,          label.verticalAlign, label.wrap,
            label.bold,     label.visibleLetters, label.letterOffsetY};
  out.push_back(std::move(c));
}

}  // namespace

bool operator==(const DrawCommand& a, const DrawCommand& b) {
  // The fields of all kinds are compared whatever the kind is. That works because AddImage leaves
  // `text` at its defaults, and AddLabel leaves `preserveAspect` at its own.
  return a.kind == b.kind && SameAffine(a.world, b.world) && a.size == b.size &&
         a.color == b.color && a.content == b.content && a.preserveAspect == b.preserveAspect &&
         a.text == b.text;
}

DrawList BuildDrawList(const engine::Engine& engine) {
  DrawList out;
  // The order of the walk becomes the order of painting. An object with both components adds two
  // commands, the label second, so its text lies over its image.
  engine::WalkUi(engine, [&](const engine::UiNode& node) {
    if (const auto* image = node.object->GetComponent<engine::Image>(); image && image->enabled)
      AddImage(node, *image, out);
    if (const auto* label = node.object->GetComponent<engine::TextLabel>(); label && label->enabled)
      AddLabel(node, *label, out);
  });
  return out;
}

}  // namespace engine::sdl
