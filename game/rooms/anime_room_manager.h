// A picture that loops an animation for as long as its view is shown.
#pragma once

#include "engine/core/routine.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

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

}  // namespace escape
