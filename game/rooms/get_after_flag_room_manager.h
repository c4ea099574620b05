// A pick-up that appears only once a flag is Clear (a puzzle behind it solved).
#pragma once

#include "game/rooms/flag_parameter.h"
#include "game/rooms/get_room_manager.h"

namespace escape {

// Not clear: flagParam.BeforeSprite and zoomLogicArea (the way into the puzzle). Clear: the
// pick-up's before or after picture, with GetButton while the item was never got.
// beforeInputUI / afterInputUI are not touched.
class GetAfterFlagRoomManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterFlagRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("flagParam", &Self::flagParam).Required();
    t.Field("zoomLogicArea", &Self::zoomLogicArea);
  }

  FlagParameter flagParam;
  engine::Link<engine::GameObject> zoomLogicArea;  // optional

  void UpdateScreen() override;
};

}  // namespace escape
