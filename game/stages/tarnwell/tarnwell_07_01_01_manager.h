// View 7-1-1, the bells on the music cabinet: a pull of the cord rings a tune of falling notes.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Always defaultSprite with musicTone (required) hidden. A tap on animeButton (required) plays
// its click sound, the frame animation animeParam, and at the same time a tween sequence that,
// after 1 second, flies the note musicTone seven times from a bell to below it (each flight a
// jump in 0.001 s with a fade in, then 1 s of sine-eased move while it fades out) and hides it
// at 8.007 s. Nothing is saved: the clue can be replayed. Sequences run to their end; the
// refresh at the end of the frame animation hides the note in any case.
class Tarnwell_07_01_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_07_01_01_Manager";

  struct Flight {
    engine::Vec2 from, to;  // local positions of musicTone in the view
  };

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("animeButton", &Self::animeButton).Required();
    t.Field("animeParam", &Self::animeParam);
    t.Field("musicTone", &Self::musicTone).Required();
  }

  engine::SpriteRef defaultSprite;
  engine::Link<EventButton> animeButton;
  AnimeParameterList animeParam;
  engine::Link<engine::Image> musicTone;

  // The tune: right, centre, right, left, centre, right, left.
  static const Flight kFlights[7];
  static constexpr double kStartDelay = 1.0;
  static constexpr double kJumpSeconds = 0.001;
  static constexpr double kFlightSeconds = 1.0;

  void UpdateScreen() override;
  // animeButton's handler.
  virtual void TapAnime(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void PlayNotes();
};

}  // namespace escape
