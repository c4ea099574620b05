// Configuration of one plate of a sort puzzle.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/event_button.h"

namespace escape {

// The plate's content is saved in the flag entry SortLogicFlag as the value of the item lying on
// it (0 = empty, so Item001 never goes on a plate).
struct SortParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("SortButton", &Self::SortButton);
    t.Field("ItemImage", &Self::ItemImage);
    t.Field("ItemSprites", &Self::ItemSprites);
    t.Field("SortLogicFlag", &Self::SortLogicFlag).Required();
  }

  engine::Link<EventButton> SortButton;   // the plate's hotspot; a plate without one is skipped
  engine::Link<engine::Image> ItemImage;  // shows the item on the plate
  std::vector<engine::SpriteRef> ItemSprites;  // [k]: the picture when answers[k] lies here
  LogicFlags SortLogicFlag = LogicFlags::LogicFlag001;
};

}  // namespace escape
