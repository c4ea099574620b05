// View 2-3, the little door: its lock first, then the door swings open into the workshop.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

class Room;

// One picture before and after the lock. While LogicFlag003 is not Clear only zoomLogic (to the
// lock) shows; once it is, only animeButton, whose tap plays its click sound and animeParam and
// then enters destinationRoom (in the same tap with an empty list).
class Tarnwell_02_03_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_02_03_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("animeButton", &Self::animeButton).Required();
    t.Field("animeParam", &Self::animeParam);
    t.Field("zoomLogic", &Self::zoomLogic).Required();
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::SpriteRef defaultSprite;
  engine::Link<EventButton> animeButton;
  AnimeParameterList animeParam;
  engine::Link<engine::GameObject> zoomLogic;
  engine::Link<Room> destinationRoom;

  void UpdateScreen() override;
  // animeButton's handler.
  virtual void TapAnime(EventButton* eventButton);
  // Enters destinationRoom instead of redrawing.
  void OnAnimeEnd() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
