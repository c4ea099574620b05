// A view where using an item uncovers something to pick up.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/get_parameter.h"
#include "game/rooms/use_parameter.h"

namespace escape {

// Picture: got -> getParam.AfterSprite; else used -> useParam.AfterSprite; else
// useParam.BeforeSprite. UseButton while not used; GetButton once used and until got.
class GetAfterUseRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("getParam", &Self::getParam).Required();
    t.Field("useParam", &Self::useParam).Required();
  }

  GetParameter getParam;
  UseParameter useParam;

  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
