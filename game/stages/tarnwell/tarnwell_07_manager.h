// Room 7, the music room: the record cabinet's four slots and the wardrobe it opens.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Picture: Item009 (the key) got -> afterOffSprite, else LogicFlag027 (the records) clear ->
// afterOnSprite, else Item027 (the red record) got -> beforeOffSprite, else beforeOnSprite.
// zoomPants (required) shows exactly once LogicFlag027 is clear. Until then record1Image to
// record4Image (required) show what lies in slots 1 to 4 (LogicFlag023 to 026), each picture
// array indexed by item number from Item026; once solved they are hidden.
class Tarnwell_07_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_07_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeOnSprite", &Self::beforeOnSprite);
    t.Field("beforeOffSprite", &Self::beforeOffSprite);
    t.Field("afterOnSprite", &Self::afterOnSprite);
    t.Field("afterOffSprite", &Self::afterOffSprite);
    t.Field("zoomPants", &Self::zoomPants).Required();
    t.Field("record1Image", &Self::record1Image).Required();
    t.Field("record2Image", &Self::record2Image).Required();
    t.Field("record3Image", &Self::record3Image).Required();
    t.Field("record4Image", &Self::record4Image).Required();
    t.Field("record1Sprites", &Self::record1Sprites);
    t.Field("record2Sprites", &Self::record2Sprites);
    t.Field("record3Sprites", &Self::record3Sprites);
    t.Field("record4Sprites", &Self::record4Sprites);
  }

  engine::SpriteRef beforeOnSprite;
  engine::SpriteRef beforeOffSprite;
  engine::SpriteRef afterOnSprite;
  engine::SpriteRef afterOffSprite;
  engine::Link<engine::GameObject> zoomPants;
  engine::Link<engine::Image> record1Image;
  engine::Link<engine::Image> record2Image;
  engine::Link<engine::Image> record3Image;
  engine::Link<engine::Image> record4Image;
  std::vector<engine::SpriteRef> record1Sprites;
  std::vector<engine::SpriteRef> record2Sprites;
  std::vector<engine::SpriteRef> record3Sprites;
  std::vector<engine::SpriteRef> record4Sprites;

  void UpdateScreen() override;
  // One slot's image from its flag.
  virtual void showImages(const engine::Link<engine::Image>& image,
                          const std::vector<engine::SpriteRef>& sprites, LogicFlags flag);
};

}  // namespace escape
