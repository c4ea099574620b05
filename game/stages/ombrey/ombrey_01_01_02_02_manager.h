// View 1-1-2-2, the plate stack on the hearth shelf: each tap sets the front plate aside.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Shows defaultSprites[currentIndex]. Every entry starts at the first picture; a tap on
// tapButton plays its click sound and shows the next picture, after the last the first again.
// Nothing is saved: the plates are a clue to look at, not a state.
class Ombrey_01_01_02_02_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_01_01_02_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprites", &Self::defaultSprites);
    t.Field("tapButton", &Self::tapButton);
  }

  std::vector<engine::SpriteRef> defaultSprites;
  engine::Link<EventButton> tapButton;
  int currentIndex = 0;  // run-time: the picture shown, 0 on every entry

  void UpdateScreen() override;
  // tapButton's handler.
  virtual void TapDish(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
