// Walks the active scene tree in draw order with world transforms, opacity and tap locks.
#pragma once

#include <functional>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/core/math.h"

namespace engine {

struct UiNode {
  GameObject* object;
  Affine world;         // the rect's frame (origin at its centre) to canvas (origin top-left)
  float alpha;          // product of the canvas groups above and on it
  bool locked;          // a canvas group above or on it is locked
  bool blocksRaycasts;  // no canvas group above or on it lets taps through
};

// Calls visit for every object active in the hierarchy, parents before children, siblings in
// order: later means drawn on top. The tree must not change during the walk.
void WalkUi(const Engine& engine, const std::function<void(const UiNode&)>& visit);

// Whether a canvas point lies inside the node's rect.
bool RectContains(const UiNode& node, Vec2 canvasPoint);
Vec2 RectCentre(const UiNode& node);

}  // namespace engine
