// View 6-3, the study desk: plug the computer in, log in, then its desktop.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

// UseRoomManager (the cable into the wall socket); once LogicFlag019 (the login) is clear the
// picture is after2Sprite. zoomLogin (required) shows exactly when the cable is in and the login
// not yet passed; zoomButton (required) exactly once it is passed.
class Tarnwell_06_03_Manager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_06_03_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("zoomLogin", &Self::zoomLogin).Required();
    t.Field("zoomButton", &Self::zoomButton).Required();
    t.Field("after2Sprite", &Self::after2Sprite);
  }

  engine::Link<engine::GameObject> zoomLogin;
  engine::Link<engine::GameObject> zoomButton;
  engine::SpriteRef after2Sprite;

  void UpdateScreen() override;
};

}  // namespace escape
