// The six dial kinds: what a position changes (tint, picture, letter, position, rotation, scale).
#include "game/puzzles/dial_kinds.h"

namespace escape {

// Each Show applies the list entry at currentIndex to its linked target. All six follow one
// pattern: resolve the link, check the index against the list's size, then write one property. If
// the link is empty or the check fails, the target keeps its present look.
void ColorLogicButton::Show() {
  if (engine::Image* image = colorImage.Get(); image && InRange(colors.size())) {
    image->color = colors[currentIndex];
  }
}

void ImageLogicButton::Show() {
  if (engine::Image* image = buttonImage.Get(); image && InRange(sprites.size())) {
    image->sprite = sprites[currentIndex];
  }
}

void LetterLogicButton::Show() {
  if (engine::TextLabel* label = letterText.Get(); label && InRange(letters.size())) {
    label->text = letters[currentIndex];
  }
}

void MoveLogicButton::Show() {
  if (engine::GameObject* target = targetTransform.Get(); target && InRange(movePositions.size())) {
    const engine::Vec3& p = movePositions[currentIndex];
    target->Rect().position = {p.x, p.y};
  }
}

void RoundLogicButton::Show() {
  engine::GameObject* target = targetTransform.Get();
  if (!target || !InRange(degrees.size())) return;
  engine::Vec3 local = degrees[currentIndex];
  // Starts at the parent, so the target's own old rotation does not count and repeated calls give
  // the same result. For a wanted z of 90 under a parent at 30 and a grandparent at 10, the local
  // z becomes 50.
  for (engine::GameObject* up = target->Parent(); up; up = up->Parent()) {
    const engine::Vec3& r = up->Rect().rotation;
    local = {local.x - r.x, local.y - r.y, local.z - r.z};
  }
  target->Rect().rotation = local;
}

void ScaleLogicButton::Show() {
  if (engine::GameObject* target = targetTransform.Get(); target && InRange(scales.size())) {
    const engine::Vec3& s = scales[currentIndex];
    target->Rect().scale = {s.x, s.y};
  }
}

}  // namespace escape
