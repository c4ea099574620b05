// Sort puzzles (tap the hotspots in the right order) and what follows them, side by side.
#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/parameters.h"

namespace escape {

// Configuration of one plate of a sort puzzle.
// The plate's content is saved in the flag entry SortLogicFlag as the value of the item lying on
// it (0 = empty, so Item001 never goes on a plate).
struct SortParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("SortButton", &Self::SortButton);
    t.Field("ItemImage", &Self::ItemImage);
    t.Field("ItemSprites", &Self::ItemSprites);
    t.Field("SortLogicFlag", &Self::SortLogicFlag).Required();
  }

  engine::Link<EventButton> SortButton;   // the plate's hotspot; a plate without one is skipped
  engine::Link<engine::Image> ItemImage;  // shows the item on the plate
  std::vector<engine::SpriteRef> ItemSprites;  // [k]: the picture when answers[k] lies here
  LogicFlags SortLogicFlag = LogicFlags::LogicFlag001;
};

// A sort puzzle view: inventory items are put on plates; the right arrangement solves it.
// What lies on each plate is progress (a flag entry per plate, saved at every change), so a
// half-finished arrangement survives a restart. A plate tap gives the plate's item back first,
// then puts the selected answer item down, so a tap with another answer item selected swaps them.
// When every plate holds its own answer: correctSound, logicFlag saved Clear, Correct, then the
// animation with the plates hidden.
//
// Full inventory: a tap on a plate that holds an item while all six slots are taken is refused
// (logged): nothing changes, no sound, so the plate's item is never lost.
class SortRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "SortRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("sortParams", &Self::sortParams);
    t.Field("logicFlag", &Self::logicFlag).Required();
    t.Field("answers", &Self::answers);
    t.Field("animeParam", &Self::animeParam);
    t.Field("correctSound", &Self::correctSound);
  }

  engine::SpriteRef defaultSprite;
  std::vector<SortParameter> sortParams;  // the plates, in answer order
  LogicFlags logicFlag = LogicFlags::LogicFlag001;
  std::vector<ItemTypes> answers;  // [i] belongs on plate i; also the items any plate accepts
  AnimeParameterList animeParam;
  std::string correctSound = "correct";

  void UpdateScreen() override;
  void OnAnimeStart() override;
  // The plates' hotspots' handler: OnPlateClicked for every plate whose SortButton was tapped.
  virtual void OnSortClicked(EventButton* eventButton);
  virtual void OnPlateClicked(LogicFlags flag, EventButton* eventButton);
  // Called once per solve, before the solve animation starts; stage scripts override it.
  virtual void Correct() {}
  // The image's object shows exactly when `status`, read as an item, is one of answers (entry k);
  // it then shows pictures[k].
  virtual void ShowItem(LogicStatus status, engine::Image* image,
                        const std::vector<engine::SpriteRef>& pictures);
  // Hides every plate's hotspot and item picture.
  virtual void DisableSort();

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // Every plate's item picture from its stored value.
  void ShowPlates();
  bool IsAnswer(ItemTypes item) const;
};

// A sort puzzle view that moves to another view after the solve animation.
class Room;

class MoveAfterSortRoomManager : public SortRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterSortRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    SortRoomManager::Describe<Self>(t);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<Room> destinationRoom;

  // The move instead of a redraw.
  void OnAnimeEnd() override;
};

// A sort puzzle view whose solve uncovers an item to pick up in place of the plates.
// Not solved: defaultSprite with the plates. Solved: the plates hidden and getParam's before or
// after picture by whether the item was ever got. GetButton shows exactly when the picture chosen
// is getParam.BeforeSprite (before the solve only where defaultSprite is that same picture).
class GetAfterSortRoomManager : public SortRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterSortRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    SortRoomManager::Describe<Self>(t);
    t.Field("getParam", &Self::getParam).Required();
  }

  GetParameter getParam;

  void UpdateScreen() override;
  // GetButton's handler: ClickGetButton(getParam).
  virtual void GetItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
