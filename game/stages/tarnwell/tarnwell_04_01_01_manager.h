// View 4-1-1, the flip book on the workbench: each tap turns a page.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Shows defaultSprites[currentIndex]. Every entry starts again from the first page; a tap on
// animeButton (required) plays its click sound and turns to the next page, from the last back to
// the first. Nothing is saved. An empty defaultSprites leaves the picture as it is.
class Tarnwell_04_01_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_04_01_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprites", &Self::defaultSprites);
    t.Field("animeButton", &Self::animeButton).Required();
  }

  std::vector<engine::SpriteRef> defaultSprites;
  engine::Link<EventButton> animeButton;
  int currentIndex = 0;  // run-time: the page shown; 0 on every entry

  void UpdateScreen() override;
  // animeButton's handler.
  virtual void TapAnime(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
