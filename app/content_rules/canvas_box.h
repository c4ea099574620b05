// Where an object's rect lies on the canvas, worked out from a loaded (detached) tree.
#pragma once

#include <string>

#include "engine/core/game_object.h"

namespace escape::content_rules {

// An axis-aligned box on the canvas (origin top-left, y down).
struct CanvasBox {
  float left = 0, top = 0, right = 0, bottom = 0;
  float Width() const { return right - left; }
  float Height() const { return bottom - top; }
  float Area() const { return Width() * Height(); }
};

// The rect's own size times the scales above it, and the box around its corners.
struct PlacedRect {
  float width = 0, height = 0;
  CanvasBox box;
};

PlacedRect Place(const engine::GameObject& object);

// Area shared by two boxes.
float OverlapArea(const CanvasBox& a, const CanvasBox& b);

// A figure as content authors write it: "64", "63.5".
std::string Figure(float value);

}  // namespace escape::content_rules
