// View 6-3-2, the computer's desktop: the family photo and the print icon.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Always onSprite with printerButton (required). A tap plays the button's click sound; the
// first tap once Item022 (the paper) is used saves LogicFlag020 Clear and plays animeOKParam,
// every other tap plays animeNGParam.
class Tarnwell_06_03_02_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_06_03_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("onSprite", &Self::onSprite);
    t.Field("printerButton", &Self::printerButton).Required();
    t.Field("animeNGParam", &Self::animeNGParam);
    t.Field("animeOKParam", &Self::animeOKParam);
  }

  engine::SpriteRef onSprite;
  engine::Link<EventButton> printerButton;
  AnimeParameterList animeNGParam;
  AnimeParameterList animeOKParam;

  void UpdateScreen() override;
  // printerButton's handler.
  virtual void TapAnime(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
