// A view that takes two items, one after the other.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/use_parameter.h"

namespace escape {

// Picture: used2 -> useParam2.AfterSprite; else used1 -> useParam1.AfterSprite; else
// useParam1.BeforeSprite. The first use hotspot until used1; the second only after it, until
// used2, so the second item cannot go first.
class UseAfterUseManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterUseManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("useParam1", &Self::useParam1).Required();
    t.Field("useParam2", &Self::useParam2).Required();
  }

  UseParameter useParam1;
  UseParameter useParam2;

  void UpdateScreen() override;
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
