// A puzzle view that plays an animation and moves to another view when its puzzle is solved.
#pragma once

#include "game/puzzles/logic_base_room_manager.h"

namespace escape {

class Room;

// Whenever the view is shown the puzzle is shown (logicSprite, inputUI), whatever the flag says.
// An accepted answer hides the inputs, plays animeParam and moves to destinationRoom (at once
// with an empty list).
class MoveAfterLogicRoomManager : public LogicBaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterLogicRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseRoomManager::Describe<Self>(t);
    t.Field("logicSprite", &Self::logicSprite);
    t.Field("inputUI", &Self::inputUI);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
    t.Field("animeParam", &Self::animeParam);
  }

  engine::SpriteRef logicSprite;
  engine::Link<engine::GameObject> inputUI;  // optional: dials and check button
  engine::Link<Room> destinationRoom;
  AnimeParameterList animeParam;

  void UpdateScreen() override;
  void Correct() override;
  void OnAnimeEnd() override;
};

}  // namespace escape
