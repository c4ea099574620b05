// A picture that plays an animation each time its hotspot is tapped.
#pragma once

#include "game/rooms/base_room_manager.h"

namespace escape {

// Never touches progress. Shows defaultSprite; a tap on animeButton plays animeParam with the
// controls locked, then defaultSprite again; the hotspot stays and can be tapped again.
class AnimeAfterTapRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "AnimeAfterTapRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("animeButton", &Self::animeButton);
    t.Field("animeParam", &Self::animeParam);
  }

  engine::SpriteRef defaultSprite;
  engine::Link<EventButton> animeButton;  // optional
  AnimeParameterList animeParam;

  void UpdateScreen() override;
  // animeButton's handler: its sound, then the animation.
  virtual void TapAnime(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
