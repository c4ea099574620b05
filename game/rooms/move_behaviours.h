// Room behaviours that move the player on or play frames, side by side.
#pragma once

#include "engine/core/routine.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/pick_up_behaviours.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

// A pick-up that takes the player to another view once the item is taken.
class Room;

// As GetRoomManager; the pick-up animation ends with a move to destinationRoom, not a redraw.
// The item is in the inventory, and saved, before the animation starts.
class MoveAfterGetRoomManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterGetRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<Room> destinationRoom;

  void OnAnimeEnd() override;
};

// A use that takes the player to another view once the item is used.
class Room;

// As UseRoomManager; a successful use's animation ends with a move to destinationRoom (in the
// same tap with an empty list). A wrong item does nothing and does not move.
class MoveAfterUseRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<Room> destinationRoom;

  void OnAnimeEnd() override;
};

// A hotspot that plays an animation and then takes the player to another view.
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

// A picture that loops an animation for as long as its view is shown.
// Never touches progress or the controls. Each activation shows defaultSprite and starts the
// loop afresh from the first frame; deactivation stops it. Unlike the one-shot animation, a
// frame's picture is shown before its sound starts. A list without frames shows defaultSprite
// and does not loop (an endless routine must always wait).
class AnimeRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "AnimeRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("animeList", &Self::animeList);
  }

  engine::SpriteRef defaultSprite;
  AnimeParameterList animeList;

  // Nothing: the loop owns the picture.
  void UpdateScreen() override {}
  // Repeats every frame in order, each for its Duration, without end.
  virtual engine::Routine animeEndless();

 protected:
  // Replaces the base activation: no UpdateScreen.
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::RoutineHandle loop_;
};

// A picture that plays an animation each time its hotspot is tapped.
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
