// A view that changes once a flag is Clear; it takes no taps of its own.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/flag_parameter.h"

namespace escape {

// Picture by the flag; beforeInputUI while not clear, afterInputUI once clear.
class FlagRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "FlagRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("flagParam", &Self::flagParam).Required();
    t.Field("beforeInputUI", &Self::beforeInputUI);
    t.Field("afterInputUI", &Self::afterInputUI);
  }

  FlagParameter flagParam;
  engine::Link<engine::GameObject> beforeInputUI;  // optional
  engine::Link<engine::GameObject> afterInputUI;   // optional

  void UpdateScreen() override;
};

}  // namespace escape
