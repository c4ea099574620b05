// A puzzle view whose solve uncovers an item to pick up.
#pragma once

#include "engine/core/lifetime.h"
#include "game/puzzles/logic_check_base_button.h"
#include "game/rooms/get_room_manager.h"

namespace escape {

// Not solved (flagType not Clear): beforeImage and inputUI, no pick-up hotspot. Solved: the
// inputs hidden and the pick-up drawn as GetRoomManager draws it. An accepted answer redraws at
// once (flagType must be the check button's logicFlag for that to unlock the pick-up).
class RoomGetItemAfterLogicManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "RoomGetItemAfterLogicManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("logicCheckButton", &Self::logicCheckButton);
    t.Field("flagType", &Self::flagType).Required();
    t.Field("beforeImage", &Self::beforeImage);
    t.Field("inputUI", &Self::inputUI);
  }

  engine::Link<LogicCheckBaseButton> logicCheckButton;  // optional
  LogicFlags flagType = LogicFlags::LogicFlag001;
  engine::SpriteRef beforeImage;
  engine::Link<engine::GameObject> inputUI;  // optional

  void UpdateScreen() override;
  // Redraws.
  virtual void Correct();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
