// Hit testing and tap delivery on the canvas.
#pragma once

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "engine/core/math.h"

namespace engine {

class Button;

struct HitInfo {
  GameObject* hit = nullptr;  // top-most active, enabled, tap-catching image under the point
  Button* button = nullptr;   // the button that would take the tap (on the hit object or above)
  bool locked = false;        // the hit lies under a locked canvas group
};

// The top-most tap-catching image under a canvas point (origin top-left).
HitInfo HitTest(const Engine& engine, Vec2 canvasPoint);

// Whether the info describes a tap that a button would take.
bool Deliverable(const HitInfo& info);

// Hit tests and, when a button takes the tap, runs its handlers.
TapResult DeliverTap(Engine& engine, Vec2 canvasPoint);

// Objects carrying a button that a finger could reach now: tapping the centre of one of its
// tap-catching images reaches it. Top-most first.
std::vector<GameObject*> TappableObjects(const Engine& engine);

// The canvas point at the centre of an object's rect; false when it is not active.
bool CentreOf(const Engine& engine, const GameObject* object, Vec2& out);

}  // namespace engine
