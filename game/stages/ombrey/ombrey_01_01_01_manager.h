// View 1-1-1, the bread oven under the carved beam: cold, steamed, burning, golden.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/rooms/base_room_manager.h"

namespace escape {

// Picture: screenSprites[3] once Item008 (the ladle) is used, else [2] once Item007 (the
// apple-wood) is, else [1] once Item006 (the carrot) is, else [0]. The oven's own uses are child
// behaviours of the view; a missing picture leaves the one shown.
class Ombrey_01_01_01_Manager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_01_01_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("screenSprites", &Self::screenSprites);
  }

  std::vector<engine::SpriteRef> screenSprites;  // pictures 0 to 3

  void UpdateScreen() override;
  // 0 to 3 from the used items.
  static int PictureNumber();
};

}  // namespace escape
