// A stage scene whose views are given by the test, with the room behaviours and puzzles registered.
#pragma once

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/progress/progress_enums.h"
#include "tests/unit/shell/stage_fixture.h"

namespace testing_support {

// The shell's tiny stage scene with its views replaced. Each view is an object of the "View"
// template (inactive, an Image and a Room) under Game/Screen/Play/Views; the first must be
// named "01" (the stage's first view). Extra templates for the views' children:
//   "Hotspot"  a 100 x 100 tappable EventButton (bound OnClicked)
//   "Dial"     a 100 x 100 tappable image whose Button calls the dial component on it
//   "Sprite"   a 100 x 100 picture that takes no taps
class RoomFixture : public StageFixture {
 public:
  RoomFixture();

  // Opens the stage with these views (a JSON array of objects) and `extraObjects` (a JSON array
  // of root objects, e.g. a second dialog), runs one frame (the title shows), then enters the game
  // screen on view 01 and runs one more frame.
  void OpenViews(const std::string& viewsJson, const std::string& extraObjects = "[]");
  // The same with a stage item dialog component in place of the plain ItemDialog; its JSON is
  // merged into the dialog object ("components" and "children").
  void OpenWithItemDialog(const std::string& dialogJson);
  static std::string SceneWith(const std::string& viewsJson, const std::string& extraObjects,
                               const std::string& dialogJson);

  // Shows the game screen as Start does (closes dialogs, wipes puzzle input, view 01).
  void EnterGame();
  // Back to the title (the current view goes inactive).
  void LeaveGame();

  escape::DataManager& Data() { return *escape::DataManager::Instance(); }
  escape::ItemManager& Items() { return *escape::ItemManager::Instance(); }
  // Adds items straight into the bar (saved), without sound.
  void Give(std::initializer_list<escape::ItemTypes> items);
  // Taps the item's slot once (selects it; a second call zooms it), then forgets the slot's sound.
  void Select(escape::ItemTypes item);
  // Taps a path below the views ("01/Drawer") as a finger would; false when nothing took it.
  bool TapView(const std::string& pathBelowViews);
  engine::GameObject* View(const std::string& pathBelowViews) const;

  // The sprite name of the image on the object ("" when none).
  std::string SpriteOf(const std::string& pathBelowViews) const;
  bool Shown(const std::string& pathBelowViews) const;
  std::string CurrentView() const;
  // Whether an animation holds the controls: the views' canvas group locked.
  bool ControlsLocked() const;
  // Sounds played since the last call (and since Select / OpenViews).
  std::vector<std::string> TakePlayed();

  static constexpr const char* kViews = "Game/Screen/Play/Views/";
};

}  // namespace testing_support
