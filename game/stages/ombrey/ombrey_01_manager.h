// Room 1, the farm kitchen: one picture for each stage of the harvest stew.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Picture: screenSprites[4] once Item008 (the ladle) is used, else [3] once Item007 (the
// apple-wood) is, else [2] once Item010 (the dresser key) is, else [1] once Item006 (the carrot)
// is, else [0]. The highest used item wins, whatever the order of use; a missing picture leaves
// the one shown.
class Ombrey_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("screenSprites", &Self::screenSprites);
  }

  std::vector<engine::SpriteRef> screenSprites;  // pictures 0 to 4

  void UpdateScreen() override;
  // 0 to 4 from the used items.
  static int PictureNumber();
};

}  // namespace escape
