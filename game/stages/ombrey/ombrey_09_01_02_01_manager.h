// View 9-1-2-1, little Posy on her bed: her three rag dolls are lost; she hugs Pottle's ladle.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// With t = LogicFlag023 (talked to her) clear, d1..d3 = Item025..Item027 (Bun, Button, Bobbin)
// used, all = the three: the picture is afterSprite when all, else beforeSprite; talkButton
// shows while not t; DollButton when t and not all; balloonDollN when t and not dN.
//
// She takes the dolls in any order, each hiding its balloon; the third gives Item008 (the ladle)
// and plays animeSprite. A tap on DollButton with anything else selected does nothing. Every
// animation hides the three balloons as it starts.
class Ombrey_09_01_02_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_09_01_02_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
    t.Field("animeSprite", &Self::animeSprite);
    t.Field("balloonDoll1", &Self::balloonDoll1);
    t.Field("balloonDoll2", &Self::balloonDoll2);
    t.Field("balloonDoll3", &Self::balloonDoll3);
    t.Field("talkButton", &Self::talkButton);
    t.Field("DollButton", &Self::DollButton);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;
  std::vector<engine::SpriteRef> animeSprite;  // the third doll handed over
  engine::Link<engine::GameObject> balloonDoll1;
  engine::Link<engine::GameObject> balloonDoll2;
  engine::Link<engine::GameObject> balloonDoll3;
  engine::Link<EventButton> talkButton;
  engine::Link<EventButton> DollButton;

  void UpdateScreen() override;
  ScriptItems ItemsInScript() const override;
  void OnAnimeStart() override;
  virtual void Talk(EventButton* eventButton);
  virtual void UseDoll(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
