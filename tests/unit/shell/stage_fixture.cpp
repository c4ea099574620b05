// A tiny stage scene on the headless engine.
#include "tests/unit/shell/stage_fixture.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_manager.h"
#include "engine/io/key_value_store.h"
#include "engine/tween/tween_system.h"
#include "engine/ui/hit_test.h"
#include "game/items/register_items.h"
#include "game/localization/register_localization.h"
#include "game/menus/register_menus.h"
#include "game/progress/register_progress.h"
#include "game/progress/save_store.h"
#include "game/rooms/register_room_graph.h"
#include "game/shell/register_shell.h"
#include "game/stages/stage_list.h"

namespace testing_support {
namespace {

// Fills in only the directories the caller left empty, so a test can bring its own content
// directory and still save into a temporary one. The profile is taken by value and returned, which
// leaves the rest of its fields as they were given.
engine::DeviceProfile WithDirs(engine::DeviceProfile profile, const std::filesystem::path& save,
                               const std::filesystem::path& content) {
  if (profile.saveDir.empty()) profile.saveDir = save;
  if (profile.contentDir.empty()) profile.contentDir = content;
  return profile;
}

// Scenes name their components by type string, such as "GameManager" or "ItemButton" in
// StageScene, so these types must be in the registry before a scene is installed. A component type
// used by the stage scene has to be covered by one of these calls.
void RegisterGame(engine::ComponentRegistry& registry) {
  escape::RegisterProgressComponents(registry);
  escape::RegisterRoomGraphComponents(registry);
  escape::RegisterItemComponents(registry);
  escape::RegisterShellComponents(registry);
  escape::RegisterMenuComponents(registry);
  escape::RegisterLocalizationComponents(registry);
  escape::RegisterStageComponents(registry);
}

}  // namespace

StageFixture::StageFixture() : StageFixture(engine::DeviceProfile{}) {}

// Registration happens once, here, and is not repeated by Restart. The profile has to be complete
// before Restart, which reads it to start the engine and to place the store. Both temporary
// directories are members, so they already exist when this body runs.
StageFixture::StageFixture(engine::DeviceProfile profile) {
  RegisterGame(registry);
  profile_ = WithDirs(std::move(profile), saveDir_.path(), contentDir_.path());
  Restart();
}

// The systems belong to an engine, so the fresh one needs its own set. The save directory is what
// carries progress across. No scene is installed, so a test calls OpenStage again afterwards, and
// it must look its objects up anew because earlier pointers belong to the former engine. The sound
// record starts empty too, since AddSystems makes a new backend.
void StageFixture::Restart() {
  Start(profile_);
  AddSystems();
}

void StageFixture::AddSystems() {
  // Uses the directory in the profile, so a save directory supplied by the test is respected.
  engine->AddSystem(std::make_unique<engine::KeyValueStore>(profile_.saveDir));
  engine->AddSystem(std::make_unique<engine::TweenSystem>());
  auto backend = std::make_unique<engine::RecordingAudioBackend>();
  // The pointer is taken before the backend is moved away. Moving a unique_ptr hands over
  // ownership without relocating the object, so audio_ stays valid for as long as the audio
  // manager keeps the backend. The fixture must not delete it.
  audio_ = backend.get();
  engine->AddSystem(std::make_unique<engine::AudioManager>(std::move(backend)));
}

void StageFixture::OpenStage(const std::string& sceneJson, const std::string& name) {
  // ASSERT_TRUE needs a function returning void and leaves only this one. After a failed install
  // the test is marked failed and no frame runs, but the caller carries on.
  ASSERT_TRUE(Install(sceneJson, name));
  Frames(1);
}

// An unknown path or an object whose centre cannot be found gives false without sending a tap.
// Otherwise the tap goes to a point on the screen, not to the object, so something lying over it
// may take the tap. True therefore means that the tap was delivered, not that this object received
// it.
bool StageFixture::Tap(const std::string& path) {
  engine::GameObject* object = Find(path);
  engine::Vec2 centre;
  if (!object || !engine::CentreOf(*engine, object, centre)) return false;
  return engine->Tap(centre).delivered;
}

// Builds the scene as JSON text and then puts the two arguments in place of their markers. The
// title's dialogs are children of its Screen, so a test finds them under paths such as
// Title/Screen/ResetDialog. No ScreenFader is included, which the ScreenFaderAbsent test relies
// on.
std::string StageFixture::StageScene(const std::string& saveDataDir, const std::string& gameTitle) {
  // An instance names a template's component type again to give it fields of its own, as the views
  // do with Room and the arrows with ArrowButton. References starting with "./" are relative to
  // the object, the others are full paths, so renaming an object means changing each path through
  // it. Play and ItemDialog carry separate canvas groups and ItemUI lies outside both, so locking
  // the controls touches all of them. Slots are 110 wide and 120 apart, from -300 to 300, so
  // neighbours do not overlap.
  std::string scene = R"({
  "templates": {
    "Slot": {"name": "Slot", "rect": {"size": [110, 110]}, "components": [
      {"type": "Image", "sprite": "slot_normal"},
      {"type": "Button", "onClick": ["ItemButton.OnClicked"]},
      {"type": "ItemButton", "itemImage": "./Item", "normalSprite": "slot_normal",
       "selectedSprite": "slot_selected"}],
      "children": [{"name": "Item", "rect": {"size": [90, 90]},
                    "components": [{"type": "Image", "raycastTarget": false}]}]},
    "Arrow": {"name": "Arrow", "rect": {"size": [80, 120]}, "components": [
      {"type": "Image"}, {"type": "Button", "onClick": ["ArrowButton.OnClicked"]},
      {"type": "ArrowButton"}]},
    "View": {"name": "View", "active": false, "rect": {"size": [720, 800], "pos": [0, -100]},
             "components": [{"type": "Image", "raycastTarget": false}, {"type": "Room"}]},
    "Dialog": {"name": "Dialog", "active": false, "rect": {"size": [600, 600]},
               "components": [{"type": "Image"}]}
  },
  "objects": [
    {"name": "Original", "tag": "Original", "components": [{"type": "TarnwellOriginalManager",
      "saveDataDir": "@SAVE@", "languageDir": "StageA", "gameTitle": "@TITLE@"}]},
    {"name": "Managers", "components": [
      {"type": "DataManager"},
      {"type": "RoomManager", "initRoom": "Game/Screen/Play/Views/01",
       "leftArrowButton": "Game/Screen/Play/CommonUI/Left",
       "downArrowButton": "Game/Screen/Play/CommonUI/Down",
       "rightArrowButton": "Game/Screen/Play/CommonUI/Right"},
      {"type": "ItemManager",
       "itemButtons": ["Game/Screen/ItemUI/Slot0", "Game/Screen/ItemUI/Slot1",
                       "Game/Screen/ItemUI/Slot2", "Game/Screen/ItemUI/Slot3",
                       "Game/Screen/ItemUI/Slot4", "Game/Screen/ItemUI/Slot5"],
       "itemImages": ["item_1", "item_2", "item_3", "item_4", "item_5", "item_6", "item_7"]}]},
    {"name": "ScreenManager", "tag": "ScreenManager", "components": [{"type": "ScreenManager"}]},
    {"name": "Title", "tag": "Title", "rect": {"size": [720, 1280]}, "components": [
      {"type": "TitleManager", "title": "Title/Screen", "resetDialog": "Title/Screen/ResetDialog",
       "optionDialog": "Title/Screen/OptionDialog", "languageDialog": "Title/Screen/LanguageDialog"}],
     "children": [
      {"name": "Screen", "rect": {"size": [720, 1280]}, "children": [
        {"name": "Start", "rect": {"pos": [0, 200], "size": [300, 90]}, "components": [
          {"type": "Image"}, {"type": "Button", "onClick": ["StartButton.OnClicked"]},
          {"type": "StartButton"}]},
        {"name": "Continue", "rect": {"pos": [0, 320], "size": [300, 90]}, "components": [
          {"type": "Image"}, {"type": "Button", "onClick": ["ContinueButton.OnClicked"]},
          {"type": "ContinueButton"}]},
        {"template": "Dialog", "name": "ResetDialog", "children": [
          {"name": "Yes", "rect": {"pos": [-120, 200], "size": [200, 90]}, "components": [
            {"type": "Image"}, {"type": "Button", "onClick": ["ResetYesButton.OnClicked"]},
            {"type": "ResetYesButton"}]},
          {"name": "Close", "rect": {"pos": [120, 200], "size": [200, 90]}, "components": [
            {"type": "Image"}, {"type": "Button", "onClick": ["ResetCloseButton.OnClicked"]},
            {"type": "ResetCloseButton"}]}]},
        {"template": "Dialog", "name": "OptionDialog"},
        {"template": "Dialog", "name": "LanguageDialog"}]}]},
    {"name": "Game", "tag": "Game", "rect": {"size": [720, 1280]}, "components": [
      {"type": "GameManager", "game": "Game/Screen", "commonUI": "Game/Screen/Play/CommonUI",
       "itemUI": "Game/Screen/ItemUI", "gameCanvasGroup": "Game/Screen/Play",
       "itemDialogCanvasGroup": "Game/Screen/ItemDialog", "itemDialog": "Game/Screen/ItemDialog",
       "hintDialog": "Game/Screen/HintDialog", "clearDialog": "Game/Screen/ClearDialog",
       "reviewDialog": "Game/Screen/ReviewDialog", "helpDialog": "Game/Screen/HelpDialog"}],
     "children": [
      {"name": "Screen", "active": false, "rect": {"size": [720, 1280]}, "children": [
        {"name": "Play", "rect": {"size": [720, 1280]}, "components": [{"type": "CanvasGroup"}],
         "children": [
          {"name": "Views", "rect": {"size": [720, 1280]}, "children": [
            {"template": "View", "name": "01", "components": [
              {"type": "Room", "rightRoom": "Game/Screen/Play/Views/02"}],
             "children": [{"name": "Zoom", "rect": {"size": [100, 100]}, "components": [
               {"type": "Image"}, {"type": "Button", "onClick": ["ZoomButton.OnClicked"]},
               {"type": "ZoomButton", "destinationRoom": "Game/Screen/Play/Views/02_01"}]}]},
            {"template": "View", "name": "02", "components": [
              {"type": "Room", "leftRoom": "Game/Screen/Play/Views/01",
               "downRoom": "Game/Screen/Play/Views/02_01"}]},
            {"template": "View", "name": "02_01"}]},
          {"name": "CommonUI", "rect": {"size": [720, 1280]}, "children": [
            {"template": "Arrow", "name": "Left", "rect": {"pos": [-310, -100]},
             "components": [{"type": "ArrowButton", "arrowDirection": "Left"}]},
            {"template": "Arrow", "name": "Down", "rect": {"pos": [0, 260]},
             "components": [{"type": "ArrowButton", "arrowDirection": "Down"}]},
            {"template": "Arrow", "name": "Right", "rect": {"pos": [310, -100]},
             "components": [{"type": "ArrowButton", "arrowDirection": "Right"}]}]}]},
        {"name": "ItemUI", "rect": {"pos": [0, 400], "size": [720, 160]}, "children": [
          {"template": "Slot", "name": "Slot0", "rect": {"pos": [-300, 0]}},
          {"template": "Slot", "name": "Slot1", "rect": {"pos": [-180, 0]}},
          {"template": "Slot", "name": "Slot2", "rect": {"pos": [-60, 0]}},
          {"template": "Slot", "name": "Slot3", "rect": {"pos": [60, 0]}},
          {"template": "Slot", "name": "Slot4", "rect": {"pos": [180, 0]}},
          {"template": "Slot", "name": "Slot5", "rect": {"pos": [300, 0]}}]},
        {"template": "Dialog", "name": "ItemDialog", "rect": {"pos": [0, -100]},
         "components": [{"type": "CanvasGroup"}, {"type": "ItemDialog", "itemImage": "./Picture"}],
         "children": [
          {"name": "Picture", "rect": {"size": [400, 400]},
           "components": [{"type": "Image", "raycastTarget": false}]},
          {"name": "Close", "rect": {"pos": [250, -250], "size": [80, 80]}, "components": [
            {"type": "Image"}, {"type": "Button", "onClick": ["ItemDialogCloseButton.OnClicked"]},
            {"type": "ItemDialogCloseButton"}]}]},
        {"template": "Dialog", "name": "HintDialog"},
        {"template": "Dialog", "name": "ClearDialog"},
        {"template": "Dialog", "name": "ReviewDialog"},
        {"template": "Dialog", "name": "HelpDialog"}]}]}
  ]
})";
  // Replaces the first occurrence only, so a marker may stand in the scene just once. A missing
  // marker makes find return npos, and replace then throws std::out_of_range. Lengths may differ:
  // the six characters of @SAVE@ become the seven of stage_a. The value lands unescaped inside
  // JSON quotes, so it must not contain a quote or a backslash.
  auto replace = [&](const std::string& from, const std::string& to) {
    scene.replace(scene.find(from), from.size(), to);
  };
  replace("@SAVE@", saveDataDir);
  replace("@TITLE@", gameTitle);
  return scene;
}

// The observer captures this object's address, so the recorder has to stay where it was built
// while it is recording. Only saves made after this point are seen.
SaveRecorder::SaveRecorder() {
  escape::SaveStore::SetWriteObserver(
      [this](const std::string& key, const std::string& file) { writes_.emplace_back(key, file); });
}

// Without this the store would go on calling into a destroyed object. It sets an empty observer
// and does not bring back an earlier one, so recorders should not be nested.
SaveRecorder::~SaveRecorder() { escape::SaveStore::SetWriteObserver({}); }

// Keeps the order of the saves and their repeats: two saves under one key give two entries. The
// list is a copy, so a later Clear does not change it.
std::vector<std::string> SaveRecorder::Keys() const {
  std::vector<std::string> keys;
  for (const auto& w : writes_) keys.push_back(w.first);
  return keys;
}

}  // namespace testing_support
