// What lies on a plate of room 6 or in a record slot of room 7, drawn in the room's view.
#include "game/stages/tarnwell/tarnwell_placed_item.h"

#include "engine/core/game_object.h"
#include "game/progress/data_manager.h"

namespace escape {

void ShowPlacedItem(const engine::Link<engine::Image>& image,
                    const std::vector<engine::SpriteRef>& sprites, LogicFlags place, bool solved,
                    ItemTypes first) {
  engine::Image* target = image.Get();
  if (!target) return;
  if (solved) {
    target->gameObject()->SetActive(false);
    return;
  }
  const int32_t value = static_cast<int32_t>(DataManager::Instance()->GetFlagStatus(place));
  const int32_t index = value - static_cast<int32_t>(first);
  const bool shown = value != 0 && index >= 0 && static_cast<size_t>(index) < sprites.size();
  if (shown) target->sprite = sprites[static_cast<size_t>(index)];
  target->gameObject()->SetActive(shown);
}

}  // namespace escape
