// One slot of the inventory bar.
#include "game/items/item_button.h"

#include "game/items/item_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Keeps one slot's item, status and pictures in step: Awake caches the slot's own background and
// button, SetItem stores the item and redraws the slot, and SetStatus picks the background. A tap
// sets no state here; it goes to ItemManager, which calls SetStatus back on this slot and on the
// others.
void ItemButton::Awake() {
  buttonImage = GetComponent<engine::Image>();
  button = GetComponent<engine::Button>();
  type = ItemTypes::None;
  status = ButtonStatus::None;
}

void ItemButton::OnClicked() {
  SoundManager::Play(clickSound);
  ItemManager::Instance()->SelectItem(this);
}

void ItemButton::SetItem(ItemTypes pType) {
  type = pType;
  bool holds = type != ItemTypes::None;
  if (engine::Image* image = itemImage.Get()) {
    image->sprite = ItemManager::Instance()->GetItemImage(type);
    image->enabled = holds;
  }
  if (engine::Button* b = button.Get()) b->interactable = holds;
  // Dropping Selected or Zoomed here keeps an emptied slot from staying highlighted or being found
  // by GetSelectedItem.
  SetStatus(ButtonStatus::None);
}

void ItemButton::SetStatus(ButtonStatus pStatus) {
  status = pStatus;
  if (engine::Image* image = buttonImage.Get()) {
    image->sprite = pStatus == ButtonStatus::None ? normalSprite : selectedSprite;
  }
}

}  // namespace escape

const std::vector<engine::EnumMember<escape::ItemButton::ButtonStatus>>&
engine::EnumInfo<escape::ItemButton::ButtonStatus>::Members() {
  using S = escape::ItemButton::ButtonStatus;
  static const std::vector<EnumMember<S>> members{
      {"None", S::None}, {"Selected", S::Selected}, {"Zoomed", S::Zoomed}};
  return members;
}
