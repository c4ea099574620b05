// View 4-3, the automaton in the open cabinet: take his spring, give him a flower and a hat.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace escape {

// With a = Item004 used, b = LogicFlag007 clear, c = getParam's item got, d = useParam1 used,
// e = useParam2 used. Picture: d and e -> after4Sprite, else e -> after3Sprite, else b ->
// after2Sprite, else a -> after1Sprite, else beforeSprite. The pick-up hotspot until c; the first
// use's once c and until d; the second use's until e (also before the push: the view is reached
// only once the cabinet is open). pocketImage (required) as in room 4, with c, d and e.
//
// A use plays its hotspot's click sound; the use that completes both gives Item006 and plays
// animeList (hiding the pocket as it starts); a use that leaves one to do redraws at once. The
// records' own animations and follow-up items are not used here.
class Tarnwell_04_03_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_04_03_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("after1Sprite", &Self::after1Sprite);
    t.Field("after2Sprite", &Self::after2Sprite);
    t.Field("after3Sprite", &Self::after3Sprite);
    t.Field("after4Sprite", &Self::after4Sprite);
    t.Field("pocketImage", &Self::pocketImage).Required();
    t.Field("noWithoutHatSprite", &Self::noWithoutHatSprite);
    t.Field("flowerWithoutHatSprite", &Self::flowerWithoutHatSprite);
    t.Field("springWithHatSprite", &Self::springWithHatSprite);
    t.Field("getParam", &Self::getParam).Required();
    t.Field("useParam1", &Self::useParam1).Required();
    t.Field("useParam2", &Self::useParam2).Required();
    t.Field("animeList", &Self::animeList);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef after1Sprite;
  engine::SpriteRef after2Sprite;
  engine::SpriteRef after3Sprite;
  engine::SpriteRef after4Sprite;
  engine::Link<engine::Image> pocketImage;
  engine::SpriteRef noWithoutHatSprite;
  engine::SpriteRef flowerWithoutHatSprite;
  engine::SpriteRef springWithHatSprite;
  GetParameter getParam;
  UseParameter useParam1;
  UseParameter useParam2;
  AnimeParameterList animeList;

  void UpdateScreen() override;
  ScriptItems ItemsInScript() const override;
  void OnAnimeStart() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);
  // The use of `record` with the selected item; nothing happens when it is not the record's item.
  virtual void UseItems(const UseParameter& record, EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
