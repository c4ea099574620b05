// A sort puzzle view: inventory items are put on plates; the right arrangement solves it.
#pragma once

#include <string>
#include <vector>

#include "game/puzzles/sort_parameter.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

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

}  // namespace escape
