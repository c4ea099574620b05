// A view where an item lies and can be picked up.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/get_parameter.h"

namespace escape {

// Before the pick-up: getParam.BeforeSprite, the GetButton hotspot and beforeInputUI; after it
// (got = the item was ever picked up): AfterSprite and afterInputUI only.
class GetRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("getParam", &Self::getParam).Required();
    t.Field("beforeInputUI", &Self::beforeInputUI);
    t.Field("afterInputUI", &Self::afterInputUI);
  }

  GetParameter getParam;
  engine::Link<engine::GameObject> beforeInputUI;  // optional: shown only before the pick-up
  engine::Link<engine::GameObject> afterInputUI;   // optional: shown only after it

  void UpdateScreen() override;
  // GetButton's handler: ClickGetButton(getParam).
  virtual void GetItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool Got() const;
};

}  // namespace escape
