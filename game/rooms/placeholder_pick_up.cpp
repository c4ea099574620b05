// Placeholder pick-up for the shell's stand-in views.
#include "game/rooms/placeholder_pick_up.h"

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Hidden by its image and button rather than by its object, so OnEnable keeps running each time
// the view becomes active again.
void PlaceholderPickUp::Show(bool shown) {
  if (auto* image = GetComponent<engine::Image>()) image->enabled = shown;
  if (auto* button = GetComponent<engine::Button>()) button->interactable = shown;
}

void PlaceholderPickUp::OnEnable() { Show(!DataManager::Instance()->GotItem(item)); }

void PlaceholderPickUp::OnClicked() {
  SoundManager::Play(clickSound);
  ItemManager::Instance()->AddItem(item);
  Show(!DataManager::Instance()->GotItem(item));
}

}  // namespace escape
