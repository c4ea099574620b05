// The inventory bar: six slots mirrored into the saved belonging list, and the selection cycle.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "game/items/item_button.h"
#include "game/progress/progress_enums.h"

namespace escape {

// Belongs to the stage scene (dontDestroyObject false). Slot i of the bar and entry i of
// DataManager's belonging list hold the same item after every AddItem and RemoveItem; each of
// those saves the belonging list, then the item status list, before the slot is redrawn. Slots
// keep their order: a removed item leaves a hole, the next new item takes the lowest free slot.
//
// The tap cycle of one slot: None -> Selected; Selected -> Zoomed (the item dialog opens on it
// or switches to it); Zoomed -> None (the dialog closes, all slots None). A tap that selects
// leaves another Zoomed slot zoomed; every other slot goes back to None. The bar does not open
// the item dialog itself: it raises `zoomed` and `zoomEnded`, and the game screen answers.
class ItemManager : public engine::SingletonComponent<ItemManager> {
 public:
  static constexpr std::string_view kTypeName = "ItemManager";
  static constexpr int kExecutionOrder = -100;
  static constexpr int MAX_ITEM_NUM = 6;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("itemButtons", &Self::itemButtons);
    t.Field("itemImages", &Self::itemImages);
  }

  std::vector<engine::Link<ItemButton>> itemButtons;  // slot index 0..5
  std::vector<engine::SpriteRef> itemImages;          // by ItemTypes value

  // Raised inside SelectItem once the tapped slot has its new status, before the other slots
  // follow: a slot went Zoomed (the dialog opens or switches to its item), or the Zoomed slot
  // was tapped again (the dialog closes).
  engine::CallbackList<ItemTypes> zoomed;
  engine::CallbackList<> zoomEnded;

  // No picture for None or an item without an entry.
  engine::SpriteRef GetItemImage(ItemTypes type) const;
  void SelectItem(ItemButton* selectedButton);
  // Rebuilds every slot from the saved belonging list, all None.
  void ResetItemButtons();
  // Every slot None; the items stay.
  void ResetItemStatus();
  // Puts the item into the lowest free slot and saves. An item already in the bar is ignored. A
  // full bar refuses the item: nothing changes, nothing is saved, an error is logged.
  void AddItem(ItemTypes type);
  // Empties the item's slot (even Selected or Zoomed; an open dialog stays) and marks it Used.
  // An item not in the bar is ignored and its status left as it is.
  void RemoveItem(ItemTypes type);
  // The item of the first Selected slot; None when there is none (a Zoomed slot does not count).
  ItemTypes GetSelectedItem() const;
  // How often GetSelectedItem was asked: a tap that never asks does the same whatever is
  // selected, which lets the stage solver skip trying it with every item.
  uint64_t SelectionReads() const { return selectionReads_; }
  bool HaveItem(ItemTypes type) const { return getItemIndex(type) != -1; }
  int getItemIndex(ItemTypes itemType) const;  // -1 when not in the bar
  int getNextItemIndex() const;                // -1 when the bar is full

 protected:
  void Awake() override;

 private:
  ItemButton* Slot(int index) const;

  mutable uint64_t selectionReads_ = 0;
};

}  // namespace escape
