// View 7-1-1, Wick the bridge keeper: three pennies, not one fewer, and the barrier goes up.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// With t = LogicFlag025 (talked to him) clear, c1..c3 = Item011..Item013 used, all = the three:
// the picture is afterSprite when all, else beforeSprite; talkButton shows while not t;
// coinButton when t and not all; balloonCoinN when t and not cN; zoomBridge when all.
//
// He takes the pennies in any order, each hiding its balloon; the third plays animeSprite and
// gives nothing. The balloons are not hidden as it starts: the last one stays up while he ticks
// it off. A tap on coinButton with anything else selected does nothing.
class Ombrey_07_01_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_07_01_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
    t.Field("animeSprite", &Self::animeSprite);
    t.Field("balloonCoin1", &Self::balloonCoin1);
    t.Field("balloonCoin2", &Self::balloonCoin2);
    t.Field("balloonCoin3", &Self::balloonCoin3);
    t.Field("talkButton", &Self::talkButton);
    t.Field("coinButton", &Self::coinButton);
    t.Field("zoomBridge", &Self::zoomBridge);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;
  std::vector<engine::SpriteRef> animeSprite;  // the third penny handed over
  engine::Link<engine::GameObject> balloonCoin1;
  engine::Link<engine::GameObject> balloonCoin2;
  engine::Link<engine::GameObject> balloonCoin3;
  engine::Link<EventButton> talkButton;
  engine::Link<EventButton> coinButton;
  engine::Link<engine::GameObject> zoomBridge;

  void UpdateScreen() override;
  ScriptItems ItemsInScript() const override;
  virtual void Talk(EventButton* eventButton);
  virtual void UseCoin(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
