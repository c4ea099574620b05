// A use that is offered only once a flag is Clear.
#pragma once

#include "game/rooms/flag_parameter.h"
#include "game/rooms/use_room_manager.h"

namespace escape {

// Not clear: flagParam.BeforeSprite and zoomLogicArea. Clear: the use's before picture with
// UseButton, or its after picture once the item's status is Used (UsedFlag is not consulted, so
// a use with RemoveItem false never shows the after picture). beforeInputUI / afterInputUI are
// not touched.
class UseAfterFlagRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterFlagRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("flagParam", &Self::flagParam).Required();
    t.Field("zoomLogicArea", &Self::zoomLogicArea);
  }

  FlagParameter flagParam;
  engine::Link<engine::GameObject> zoomLogicArea;  // optional

  void UpdateScreen() override;
};

}  // namespace escape
