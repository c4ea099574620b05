// What a frame shows, as a flat list of drawing commands built from the scene tree.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/text_label.h"

namespace engine::sdl {

enum class DrawKind {
  Fill,    // an image without a sprite: its rect in its colour
  Sprite,  // an image's sprite, tinted
  Text,    // a label
};

struct TextStyle {
  float fontSize = 32;  // canvas units
  engine::TextLabel::Align align = engine::TextLabel::Align::Center;
  engine::TextLabel::VerticalAlign verticalAlign = engine::TextLabel::VerticalAlign::Middle;
  bool wrap = true;
  bool bold = false;
  int visibleLetters = -1;  // -1: all
  float letterOffsetY = 0;
  friend bool operator==(const TextStyle&, const TextStyle&) = default;
};

// One thing to draw in its rect. Plain values, so two frames' lists compare equal exactly when
// they would paint the same picture.
struct DrawCommand {
  DrawKind kind = DrawKind::Fill;
  engine::Affine world;         // the rect's frame (origin at its centre) to the canvas
  engine::Vec2 size;            // the rect's size in its own frame
  engine::Color color;          // tint or text colour, times the canvas groups' opacity
  std::string content;          // the sprite name (Sprite) or the text (Text)
  bool preserveAspect = false;  // Sprite: fit inside the rect instead of stretching
  TextStyle text;               // Text only
};

bool operator==(const DrawCommand& a, const DrawCommand& b);

using DrawList = std::vector<DrawCommand>;

// Everything the engine's active tree shows, back to front: on each object its image, then its
// label. Left out: disabled components, fully transparent ones, empty texts, and images whose
// rect lies wholly off the canvas or has no area.
DrawList BuildDrawList(const engine::Engine& engine);

}  // namespace engine::sdl
