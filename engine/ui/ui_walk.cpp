// Walks the active scene tree in draw order.
#include "engine/ui/ui_walk.h"

#include "engine/ui/canvas_group.h"

namespace engine {
namespace {

// Visits the active UI tree depth first, handing transform, opacity and tap state down from parent
// to child. WalkUi starts each root from a node that stands for the whole canvas, and Visit
// combines the parent's node with the object's own rect and canvas group. An inactive or destroyed
// object is skipped with its whole subtree.
void Visit(GameObject* node, const UiNode& parent,
           const std::function<void(const UiNode&)>& visit) {
  if (!node->ActiveInHierarchy() || node->IsDestroyed()) return;
  UiNode here{node, parent.world * node->Rect().LocalToParent(), parent.alpha, parent.locked,
              parent.blocksRaycasts};
  if (const auto* group = node->GetComponent<CanvasGroup>()) {
    here.alpha *= group->alpha;
    // A child group can add a lock but cannot lift one set above it.
    here.locked = here.locked || !group->interactable;
    here.blocksRaycasts = here.blocksRaycasts && group->blocksRaycasts;
  }
  visit(here);
  for (size_t i = 0; i < node->ChildCount(); ++i) Visit(node->Child(i), here, visit);
}

}  // namespace

void WalkUi(const Engine& engine, const std::function<void(const UiNode&)>& visit) {
  UiNode canvas{nullptr, Affine::Translate({kCanvasWidth / 2, kCanvasHeight / 2}), 1, false, true};
  for (GameObject* root : engine.Roots()) Visit(root, canvas, visit);
}

bool RectContains(const UiNode& node, Vec2 p) {
  Affine inverse;
  // A transform with no inverse, such as a scale of 0, contains no point.
  if (!node.world.Invert(inverse)) return false;
  Vec2 local = inverse.Apply(p);
  Vec2 half = node.object->Rect().size * 0.5f;
  return local.x >= -half.x && local.x <= half.x && local.y >= -half.y && local.y <= half.y;
}

Vec2 RectCentre(const UiNode& node) { return node.world.Apply({0, 0}); }

}  // namespace engine
