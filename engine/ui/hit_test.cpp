// Hit testing and tap delivery on the canvas.
#include "engine/ui/hit_test.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

// Decides which object a canvas point lands on and which button, if there is one, takes the tap.
// HitTest walks the UI in draw order and then searches upward from the hit for a button.
// DeliverTap turns that answer into a click or a reason for refusing. TappableObjects puts the
// centres of the catching images through the same rules, using one collected walk for all of them.
bool CatchesTaps(const UiNode& node) {
  const Image* image = node.object->GetComponent<Image>();
  return image && image->enabled && image->raycastTarget && node.blocksRaycasts;
}

Button* ButtonFor(GameObject* object) {
  // The nearest button wins, even when it is not interactable, so it hides a button further up.
  for (GameObject* o = object; o; o = o->Parent()) {
    if (Button* b = o->GetComponent<Button>()) return b;
  }
  return nullptr;
}

// HitTest among nodes already walked (in draw order): the same answer without another walk.
HitInfo HitAmong(const std::vector<UiNode>& catchers, Vec2 p) {
  HitInfo info;
  for (auto it = catchers.rbegin(); it != catchers.rend(); ++it) {
    if (!RectContains(*it, p)) continue;
    info.hit = it->object;
    info.locked = it->locked;
    break;
  }
  if (info.hit) info.button = ButtonFor(info.hit);
  return info;
}

}  // namespace

HitInfo HitTest(const Engine& engine, Vec2 p) {
  HitInfo info;
  WalkUi(engine, [&](const UiNode& node) {
    if (CatchesTaps(node) && RectContains(node, p)) {
      // Later nodes are drawn on top, so each match replaces the one before it. A locked node
      // replaces it too and so still covers what lies below.
      info.hit = node.object;
      info.locked = node.locked;
    }
  });
  if (info.hit) info.button = ButtonFor(info.hit);
  return info;
}

bool Deliverable(const HitInfo& info) {
  return info.hit && info.button && info.button->interactable && !info.locked;
}

TapResult DeliverTap(Engine& engine, Vec2 p) {
  HitInfo info = HitTest(engine, p);
  TapResult result;
  result.hit = info.hit;
  result.reached = info.hit != nullptr;
  if (!info.hit) {
    result.reason = "nothing tappable there";
  } else if (!info.button) {
    // Tested before the lock, so a locked image with no button is reported as covering, not as
    // locked.
    result.reason = "covered by " + info.hit->Path();
  } else if (info.locked) {
    result.reason = info.hit->Path() + " is locked";
  } else if (!info.button->interactable) {
    result.reason = info.button->gameObject()->Path() + " is not interactable";
  } else {
    result.delivered = true;
    // Handlers may destroy the button or its object, so the pointers in `info` must not be used
    // after this call.
    info.button->Click();
  }
  return result;
}

std::vector<GameObject*> TappableObjects(const Engine& engine) {
  std::vector<UiNode> catchers;
  WalkUi(engine, [&](const UiNode& node) {
    if (CatchesTaps(node)) catchers.push_back(node);
  });
  std::vector<GameObject*> out;
  // Top-most first: walk the draw order backwards.
  for (auto it = catchers.rbegin(); it != catchers.rend(); ++it) {
    HitInfo info = HitAmong(catchers, RectCentre(*it));
    if (!Deliverable(info)) continue;
    GameObject* target = info.button->gameObject();
    if (info.hit != it->object) continue;  // its centre is covered by something else
    // A button with several reachable images is listed once, at the place of its top-most one.
    if (std::find(out.begin(), out.end(), target) == out.end()) out.push_back(target);
  }
  return out;
}

bool CentreOf(const Engine& engine, const GameObject* object, Vec2& out) {
  bool found = false;
  WalkUi(engine, [&](const UiNode& node) {
    if (node.object == object) {
      out = RectCentre(node);
      found = true;
    }
  });
  return found;
}

}  // namespace engine
