// View 1-1-2, Pottle the pot: the stage's opening, then the potato, the carrot and the ladle.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace escape {

// Until LogicFlag001 is Clear every entry plays the opening (one 0.8 s frame per openingSprite
// picture) without drawing first, and only the end of the opening saves the flag: an opening
// cut short plays again from its start. The balloons, use hotspots and zooms are authored
// inactive so nothing shows before the opening.
//
// With p, c, l = the potato, carrot and ladle records used (WasItemUsed): the picture is
// screenSprites[2] when l, else [1] when c, else [0]. The potato's hotspot and balloon show
// while not p; the carrot's when p and not c; the ladle's when c and not l; zoomDishes when p
// and not l; zoomLogic when l. So the three go in only in that order, and the balloon shown is
// always the next wanted. Every animation hides the three balloons as it starts.
class Ombrey_01_01_02_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_01_01_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("screenSprites", &Self::screenSprites);
    t.Field("openingSprite", &Self::openingSprite);
    t.Field("balloonPotato", &Self::balloonPotato);
    t.Field("balloonCarrot", &Self::balloonCarrot);
    t.Field("balloonLadle", &Self::balloonLadle);
    t.Field("usePotatoParam", &Self::usePotatoParam).Required();
    t.Field("useCarrotParam", &Self::useCarrotParam).Required();
    t.Field("useLadleParam", &Self::useLadleParam).Required();
    t.Field("zoomDishes", &Self::zoomDishes);
    t.Field("zoomLogic", &Self::zoomLogic);
  }

  std::vector<engine::SpriteRef> screenSprites;  // pictures 0 to 2
  std::vector<engine::SpriteRef> openingSprite;  // empty: the opening ends at once
  engine::Link<engine::GameObject> balloonPotato;
  engine::Link<engine::GameObject> balloonCarrot;
  engine::Link<engine::GameObject> balloonLadle;
  UseParameter usePotatoParam;
  UseParameter useCarrotParam;
  UseParameter useLadleParam;
  engine::Link<engine::GameObject> zoomDishes;
  engine::Link<engine::GameObject> zoomLogic;

  void UpdateScreen() override;
  void OnAnimeStart() override;
  // Saves the opening as seen (once), then redraws; it also ends the three uses.
  void OnAnimeEnd() override;
  virtual void UsePotato(EventButton* eventButton);
  virtual void UseCarrot(EventButton* eventButton);
  virtual void UseLadle(EventButton* eventButton);

 protected:
  // Replaces the base refresh: the opening first while it has never run to its end.
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
