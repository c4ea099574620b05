// Tap targets: big enough for a finger, and clear of the controls fixed over every view.
#include <functional>
#include <optional>

#include "app/content_rules/canvas_box.h"
#include "app/content_rules/scene_rules.h"
#include "engine/core/rect_transform.h"
#include "engine/services/ads.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/tap_target_exception.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/room.h"
#include "game/rooms/room_manager.h"
#include "game/shell/game_manager.h"

namespace escape::content_rules {
namespace {

using engine::GameObject;

// Visits each object before its children, root by root.
void EachObject(const LoadedScene& scene, const std::function<void(const GameObject&)>& visit) {
  std::function<void(const GameObject&)> walk = [&](const GameObject& o) {
    visit(o);
    for (const GameObject* child : o.Children()) walk(*child);
  };
  for (const auto& root : scene.roots) walk(*root);
}

// The nearest Room at or above the object decides its view. Null means that the object stands
// outside the views, which CheckTapTargets takes as a control and CheckHotspotsClearOfControls
// passes over.
const Room* ViewOf(const GameObject& object) {
  for (const GameObject* o = &object; o; o = o->Parent())
    if (const Room* room = o->GetComponent<Room>()) return room;
  return nullptr;
}

// Where a button takes taps: the rect of its own tap-catching image. A button without one
// takes none by itself (its children's buttons are checked on their own).
std::optional<PlacedRect> TapArea(const GameObject& object) {
  if (!object.GetComponent<engine::Button>()) return std::nullopt;
  const engine::Image* image = object.GetComponent<engine::Image>();
  // An image that does not catch taps counts the same as no image.
  if (!image || !image->raycastTarget) return std::nullopt;
  return Place(object);
}

template <class T>
T* FindIn(const LoadedScene& scene) {
  for (const auto& root : scene.roots)
    if (T* found = root->GetComponentInChildren<T>(true)) return found;
  return nullptr;
}

}  // namespace

void CheckTapTargets(const LoadedScene& scene, std::vector<std::string>& errors) {
  EachObject(scene, [&](const GameObject& object) {
    std::optional<PlacedRect> area = TapArea(object);
    // Objects that take no taps leave here, so an exception component on one of them is not looked
    // at either.
    if (!area) return;
    const std::string where = scene.file + ": " + object.Path();
    // The exception lifts the size rule whatever the size, but it has to carry a reason; an empty
    // one is an error even on a target that is large enough.
    if (const auto* exception = object.GetComponent<engine::TapTargetException>()) {
      if (exception->reason.empty())
        errors.push_back(where + "/TapTargetException.reason: say why this target may be small");
      return;
    }
    const bool hotspot = ViewOf(object) != nullptr;
    const float minimum = hotspot ? kHotspotMinimum : kControlMinimum;
    // The slack matches the one decimal that Figure prints: 63.96 passes, since the message would
    // read "64 under the 64", while 63.9 is reported. The sizes are the rect's own, so turning a
    // button does not change the result.
    if (area->width >= minimum - 0.05f && area->height >= minimum - 0.05f) return;
    errors.push_back(where + "/Button.rect: " + (hotspot ? "hotspot" : "control") + " is " +
                     Figure(area->width) + " x " + Figure(area->height) + ", under the " +
                     Figure(minimum) + " x " + Figure(minimum) + " a finger needs (" +
                     "a TapTargetException with its reason allows it)");
  });
}

void CheckHotspotsClearOfControls(const LoadedScene& scene, std::vector<std::string>& errors) {
  const GameManager* game = FindIn<GameManager>(scene);
  const RoomManager* rooms = FindIn<RoomManager>(scene);
  // The controls are found through both managers, so a scene lacking either one is not checked.
  if (!game || !rooms) return;

  struct Control {
    std::string name;
    CanvasBox box;
    Room* (Room::*neighbour)() const = nullptr;  // an arrow shows only with its neighbour
  };
  std::vector<Control> controls;
  auto addArrow = [&](const engine::Link<ArrowButton>& arrow, const char* name,
                      Room* (Room::*neighbour)() const) {
    // An arrow that is not linked adds no control. The member function is stored rather than
    // called, because its answer differs from view to view.
    if (const ArrowButton* a = arrow.Get())
      controls.push_back({std::string(name) + " (" + a->gameObject()->Path() + ")",
                          Place(*a->gameObject()).box, neighbour});
  };
  addArrow(rooms->leftArrowButton, "the left arrow", &Room::LeftRoom);
  addArrow(rooms->downArrowButton, "the down arrow", &Room::DownRoom);
  addArrow(rooms->rightArrowButton, "the right arrow", &Room::RightRoom);
  if (const GameObject* common = game->commonUI.Get()) {
    for (const GameObject* child : common->Children()) {
      // Arrows are skipped because addArrow has listed them with their neighbour test; listing
      // them again here would count them in views where they do not show. Children without an
      // Image of their own are left out as well.
      if (child->GetComponent<ArrowButton>() || !child->GetComponent<engine::Image>()) continue;
      // A null neighbour makes the control count in each view.
      controls.push_back({"the fixed control " + child->Path(), Place(*child).box, nullptr});
    }
  }
  if (const GameObject* bar = game->itemUI.Get())
    controls.push_back({"the item bar (" + bar->Path() + ")", Place(*bar).box, nullptr});
  const engine::services::AdSize banner =
      engine::services::AdSize::AnchoredAdaptivePortrait(engine::services::AdSize::kFullWidth);
  // The banner has no object in this list, so its box is made by hand: the full canvas width, from
  // the canvas height less the banner's height down to the bottom edge.
  controls.push_back(
      {"the banner's place (the bottom " + Figure(banner.height) + ")",
       {0, engine::kCanvasHeight - banner.height, engine::kCanvasWidth, engine::kCanvasHeight},
       nullptr});

  EachObject(scene, [&](const GameObject& object) {
    const Room* view = ViewOf(object);
    std::optional<PlacedRect> area = TapArea(object);
    // An empty box is dropped here because its area is the divisor below.
    if (!view || !area || area->box.Area() <= 0) return;
    for (const Control& control : controls) {
      // Asks this view for the neighbour the arrow leads to; without one the arrow does not show
      // and cannot cover anything.
      if (control.neighbour && !(view->*control.neighbour)()) continue;
      // The share is taken per control and not summed. On a 100 x 100 hotspot a strip of 100 x 8
      // is 8% and passes, 100 x 15 is 15% and is reported, and two separate strips of 8% both
      // pass.
      const float share = OverlapArea(area->box, control.box) / area->box.Area();
      if (share <= kMostCovered) continue;
      errors.push_back(scene.file + ": " + object.Path() + "/Button.rect: hotspot lies " +
                       Figure(share * 100) + "% under " + control.name + " in view " +
                       view->gameObject()->Name() + "; at most " + Figure(kMostCovered * 100) +
                       "% may be");
    }
  });
}

}  // namespace escape::content_rules
