// Room 1, the hall's front-door wall: the opening on first entry and the cumulative pictures.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// The stage's first view. Until LogicFlag001 is Clear every entry plays the opening (one 0.8 s
// frame per openingSprite picture) and only its end saves the flag, so an opening cut short plays
// again next time. The picture follows the highest of Item005..Item009 that is used, whatever the
// order of use: screenSprites[0..5]. Using Item009 opens the front door, whose panel swings over
// the mouse hole: zoomLogic1 and zoomMouses give way to zoomLogic2.
class Tarnwell_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("screenSprites", &Self::screenSprites);
    t.Field("openingSprite", &Self::openingSprite);
    t.Field("zoomLogic1", &Self::zoomLogic1);
    t.Field("zoomLogic2", &Self::zoomLogic2);
    t.Field("zoomMouses", &Self::zoomMouses);
  }

  std::vector<engine::SpriteRef> screenSprites;  // pictures 0 to 5; a missing one leaves the last
  std::vector<engine::SpriteRef> openingSprite;  // empty: the opening ends at once
  engine::Link<engine::GameObject> zoomLogic1;   // shown until Item009 is used
  engine::Link<engine::GameObject> zoomLogic2;   // shown once it is
  std::vector<engine::Link<engine::GameObject>> zoomMouses;  // shown until Item009 is used

  void UpdateScreen() override;
  void OnAnimeEnd() override;
  // 0 to 5 from the used items, highest first.
  static int PictureNumber();

 protected:
  // Replaces the base refresh: the opening first while it has never run to its end.
  void OnEnable() override;
};

}  // namespace escape
