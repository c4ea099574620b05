// A view where an item is picked up first and another item is then used on the same spot.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/get_parameter.h"
#include "game/rooms/use_parameter.h"

namespace escape {

// Picture: used -> useParam.AfterSprite; else got -> getParam.AfterSprite; else
// getParam.BeforeSprite. GetButton until got; UseButton once got and until used.
class UseAfterGetManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterGetManager";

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
