// A stage scene whose views are given by the test, with the room behaviours and puzzles registered.
#include "tests/unit/rooms/room_fixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "game/puzzles/register_puzzles.h"
#include "game/rooms/register_room_behaviours.h"
#include "game/rooms/room_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/screen_manager.h"

namespace testing_support {

using Json = nlohmann::json;

namespace {

// In Hotspot, the Button passes a tap on to the EventButton of the same object, so a test only
// adds a name, a position and a sound. Sprite turns raycastTarget off so that it cannot take taps
// meant for a hotspot.
const char* kTemplates = R"({
  "Hotspot": {"name": "Hotspot", "rect": {"size": [100, 100]}, "components": [
    {"type": "Image"}, {"type": "Button", "onClick": ["EventButton.OnClicked"]},
    {"type": "EventButton"}]},
  "Dial": {"name": "Dial", "rect": {"size": [100, 100]}, "components": [{"type": "Image"}]},
  "Sprite": {"name": "Sprite", "rect": {"size": [100, 100]},
             "components": [{"type": "Image", "raycastTarget": false}]}
})";

// Looks at direct children only and returns the first match, or null. The pointer leads into the
// scene itself, so edits through it stick, but adding to the same children array can make it
// invalid.
Json* FindChild(Json& object, const std::string& name) {
  if (!object.contains("children")) return nullptr;
  for (Json& child : object["children"]) {
    if (child.value("name", "") == name) return &child;
  }
  return nullptr;
}

// Needs at least one name, because the first is read without a check. The first name picks a root
// object and each later one a child; if a step finds nothing, the loop stops and the result is
// null.
Json* FindPath(Json& scene, const std::vector<std::string>& names) {
  Json* here = nullptr;
  for (Json& root : scene["objects"]) {
    if (root.value("name", "") == names.front()) here = &root;
  }
  for (size_t i = 1; here && i < names.size(); ++i) here = FindChild(*here, names[i]);
  return here;
}

}  // namespace

// The component types have to be registered before a scene is opened, since the scenes name them
// as text.
RoomFixture::RoomFixture() {
  escape::RegisterRoomBehaviours(registry);
  escape::RegisterPuzzleComponents(registry);
}

std::string RoomFixture::SceneWith(const std::string& viewsJson, const std::string& extraObjects,
                                   const std::string& dialogJson) {
  Json scene = Json::parse(StageScene());
  const Json templates = Json::parse(kTemplates);
  // A template of the same name in the stage scene is replaced.
  for (auto& [name, shape] : templates.items()) scene["templates"][name] = shape;

  Json views = Json::parse(viewsJson);
  // Each view is given the View template, so a test writes only what differs from it. A template
  // set by the test itself is overwritten.
  for (Json& view : views) view["template"] = "View";
  Json* holder = FindPath(scene, {"Game", "Screen", "Play", "Views"});
  (*holder)["children"] = views;

  // The text must be a JSON array, "[]" when there is nothing to add; an empty string would not
  // parse. For the dialog, an empty string means that it stays as the stage scene has it.
  for (Json& extra : Json::parse(extraObjects)) scene["objects"].push_back(extra);

  if (!dialogJson.empty()) {
    Json dialog = Json::parse(dialogJson);
    Json* target = FindPath(scene, {"Game", "Screen", "ItemDialog"});
    // The dialog's components are replaced, with a CanvasGroup placed ahead of the given ones,
    // while the given children are added to those already there.
    Json components = Json::array({{{"type", "CanvasGroup"}}});
    for (Json& c : dialog["components"]) components.push_back(c);
    (*target)["components"] = components;
    const Json children = dialog.value("children", Json::array());
    for (const Json& child : children) (*target)["children"].push_back(child);
  }
  return scene.dump();
}

void RoomFixture::OpenViews(const std::string& viewsJson, const std::string& extraObjects) {
  OpenStage(SceneWith(viewsJson, extraObjects, ""));
  EnterGame();
}

void RoomFixture::OpenWithItemDialog(const std::string& dialogJson) {
  OpenStage(SceneWith(R"([{"name": "01"}])", "[]", dialogJson));
  EnterGame();
}

// Runs one frame and then discards the sounds played so far, so that a test's first TakePlayed
// returns only what its own steps caused.
void RoomFixture::EnterGame() {
  engine->FindComponent<escape::ScreenManager>()->ShowGame();
  Frames(1);
  TakePlayed();
}

void RoomFixture::LeaveGame() {
  engine->FindComponent<escape::ScreenManager>()->ShowTitle();
  Frames(1);
}

void RoomFixture::Give(std::initializer_list<escape::ItemTypes> items) {
  for (escape::ItemTypes item : items) Items().AddItem(item);
}

// Selects by tapping the slot, so the item must be in the bar: index 2 is tapped as Slot2. A
// failed check leaves only this helper, and the test goes on. Sounds not yet taken are discarded
// too, so take them before selecting.
void RoomFixture::Select(escape::ItemTypes item) {
  int slot = Items().getItemIndex(item);
  ASSERT_NE(slot, -1) << "not in the bar: " << engine::EnumName(item);
  ASSERT_TRUE(Tap("Game/Screen/ItemUI/Slot" + std::to_string(slot)));
  TakePlayed();
}

bool RoomFixture::TapView(const std::string& pathBelowViews) {
  return Tap(kViews + pathBelowViews);
}

engine::GameObject* RoomFixture::View(const std::string& pathBelowViews) const {
  return Find(kViews + pathBelowViews);
}

// An empty result can mean no such object, no Image, or an Image whose sprite has no name.
std::string RoomFixture::SpriteOf(const std::string& pathBelowViews) const {
  engine::GameObject* object = View(pathBelowViews);
  engine::Image* image = object ? object->GetComponent<engine::Image>() : nullptr;
  return image ? image->sprite.name : std::string();
}

// An object under an inactive parent counts as not shown, and so does a path that does not exist.
// A mistyped path would therefore satisfy a check for false.
bool RoomFixture::Shown(const std::string& pathBelowViews) const {
  engine::GameObject* object = View(pathBelowViews);
  return object && object->ActiveInHierarchy();
}

std::string RoomFixture::CurrentView() const {
  escape::Room* room = escape::RoomManager::Instance()->currentRoom.Get();
  return room ? room->gameObject()->Name() : std::string();
}

bool RoomFixture::ControlsLocked() const {
  return escape::GameManager::Instance()->gameCanvasGroup->Locked();
}

// The list is copied before the events are cleared, so each call returns just the sounds since the
// last one.
std::vector<std::string> RoomFixture::TakePlayed() {
  std::vector<std::string> played = Audio().Played();
  Audio().ClearEvents();
  return played;
}

}  // namespace testing_support
