// View 4-2, the side of the magic cabinet: fit the crank, then press the button that opens it.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace escape {

// Before the use: useParam's before-picture and its hotspot. After it: its after-picture and
// pushButton (required). A push plays the button's click sound, saves LogicFlag007 Clear and
// plays animeList; from then on pushedSprite and no hotspot.
class Tarnwell_04_02_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_04_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("useParam", &Self::useParam).Required();
    t.Field("pushedSprite", &Self::pushedSprite);
    t.Field("pushButton", &Self::pushButton).Required();
    t.Field("animeList", &Self::animeList);
  }

  UseParameter useParam;
  engine::SpriteRef pushedSprite;
  engine::Link<EventButton> pushButton;
  AnimeParameterList animeList;

  void UpdateScreen() override;
  // The use hotspot's handler: ClickUseButton(useParam).
  virtual void UseItem(EventButton* eventButton);
  // pushButton's handler.
  virtual void Push(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
