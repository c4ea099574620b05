// A view where the selected inventory item can be used.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/use_parameter.h"

namespace escape {

// Before the use: useParam.BeforeSprite, the UseButton hotspot and beforeInputUI; once used
// (WasItemUsed): AfterSprite and afterInputUI only.
class UseRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("useParam", &Self::useParam).Required();
    t.Field("beforeInputUI", &Self::beforeInputUI);
    t.Field("afterInputUI", &Self::afterInputUI);
  }

  UseParameter useParam;
  engine::Link<engine::GameObject> beforeInputUI;  // optional: shown only before the use
  engine::Link<engine::GameObject> afterInputUI;   // optional: shown only after it

  void UpdateScreen() override;
  // UseButton's handler: ClickUseButton(useParam).
  virtual void UseItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The item's status is Used (UsedFlag is not consulted).
  bool UsedUp() const;
};

}  // namespace escape
