// View 6-1-2-1, Farmer Hobb tugging at his carrots: he wants his hoe and a bucket of water.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// With a = Item003 (the hoe) used, b = Item005 (the water) used, t = LogicFlag024 (talked to
// him) clear, d = LogicFlag023 (talked to Posy) clear, e = Item027 (Bobbin) got: the picture is
// afterSprite when a and b, else beforeSprite; talkButton shows while not t; itemButton when t
// and not both; balloonHoe when t and not a; balloonWater when t and not b; doll3Button when d
// and not e.
//
// He takes the hoe and the water in either order; the second of them gives Item006 (a carrot)
// and plays animeSprite. A tap on itemButton with anything else selected does nothing. Once
// Posy has told of her lost dolls, Bobbin peeps out of his pocket: the tap gives Item027 and
// plays animeDoll3Sprite (the hotspot's picture stays up until the redraw at its end). Every
// animation hides the two balloons as it starts.
class Ombrey_06_01_02_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_06_01_02_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
    t.Field("animeSprite", &Self::animeSprite);
    t.Field("balloonHoe", &Self::balloonHoe);
    t.Field("balloonWater", &Self::balloonWater);
    t.Field("talkButton", &Self::talkButton);
    t.Field("itemButton", &Self::itemButton);
    t.Field("doll3Button", &Self::doll3Button);
    t.Field("animeDoll3Sprite", &Self::animeDoll3Sprite);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;
  std::vector<engine::SpriteRef> animeSprite;  // the second item handed over
  engine::Link<engine::GameObject> balloonHoe;
  engine::Link<engine::GameObject> balloonWater;
  engine::Link<EventButton> talkButton;
  engine::Link<EventButton> itemButton;
  engine::Link<EventButton> doll3Button;
  std::vector<engine::SpriteRef> animeDoll3Sprite;  // Bobbin taken from his pocket

  void UpdateScreen() override;
  ScriptItems ItemsInScript() const override;
  void OnAnimeStart() override;
  virtual void Talk(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);
  virtual void GetDoll3(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
