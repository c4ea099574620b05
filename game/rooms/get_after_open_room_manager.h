// A closed place (a drawer, a box) that opens on a tap and then offers an item.
#pragma once

#include "game/rooms/get_room_manager.h"

namespace escape {

// Each time the view becomes active the place is shown closed (defaultSprite, openButton);
// OpenAnime opens it for as long as the view stays, showing the item or the empty place.
// isOpen is never saved.
class GetAfterOpenRoomManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterOpenRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("openButton", &Self::openButton).Required();
    t.Field("openAnimeParam", &Self::openAnimeParam);
    t.Field("isOpen", &Self::isOpen);
  }

  engine::SpriteRef defaultSprite;  // the closed place
  engine::Link<EventButton> openButton;
  AnimeParameterList openAnimeParam;
  bool isOpen = false;  // run-time state: false on every activation

  void UpdateScreen() override;
  // openButton's handler: its sound, isOpen = true, the opening animation, then a redraw.
  virtual void OpenAnime(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
