// A hotspot that plays an animation and then takes the player to another view.
#pragma once

#include "game/rooms/base_room_manager.h"

namespace escape {

class Room;

// Shows defaultImage and moveButton; a tap hides the hotspot, plays animeParam and moves to
// destinationRoom at its end (at once with an empty list). Coming back shows the hotspot again.
class MoveAfterAnimeRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterAnimeRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultImage", &Self::defaultImage);
    t.Field("moveButton", &Self::moveButton);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
    t.Field("animeParam", &Self::animeParam);
  }

  engine::SpriteRef defaultImage;
  engine::Link<EventButton> moveButton;  // optional
  engine::Link<Room> destinationRoom;
  AnimeParameterList animeParam;

  void UpdateScreen() override;
  void OnAnimeStart() override;
  void OnAnimeEnd() override;
  // moveButton's handler: its sound, then the animation and the move.
  virtual void Move(EventButton* eventButton);

 protected:
  // Replaces the base activation: the handler first, then UpdateScreen.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
