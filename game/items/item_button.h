// One slot of the inventory bar: the item it holds and its selection state.
#pragma once

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/data/enum_info.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"

namespace escape {

// On each slot object, which also carries a Button (bound to OnClicked) and the slot's background
// Image; a child image shows the item. An empty slot shows no item and takes no taps.
class ItemButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ItemButton";
  enum class ButtonStatus : int32_t { None = 0, Selected = 1, Zoomed = 2 };

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("itemImage", &Self::itemImage).Required();
    t.Field("selectedSprite", &Self::selectedSprite);
    t.Field("normalSprite", &Self::normalSprite);
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::Image> itemImage;  // the item's picture
  engine::SpriteRef selectedSprite;       // background while Selected or Zoomed
  engine::SpriteRef normalSprite;         // background while None
  std::string clickSound = "item";
  engine::Link<engine::Image> buttonImage;  // the slot's own background, found at creation
  engine::Link<engine::Button> button;      // the slot's own button, found at creation
  ItemTypes type = ItemTypes::None;
  ButtonStatus status = ButtonStatus::None;

  // Tap handler: plays clickSound, then ItemManager::Instance()->SelectItem(this).
  void OnClicked();
  // Shows the item's picture (none for None), makes the slot tappable exactly when it holds an
  // item, then SetStatus(None).
  void SetItem(ItemTypes pType);
  // Background: normalSprite for None, selectedSprite otherwise.
  void SetStatus(ButtonStatus pStatus);
  ButtonStatus GetStatus() const { return status; }
  ItemTypes GetItemType() const { return type; }

 protected:
  void Awake() override;
};

}  // namespace escape

template <>
struct engine::EnumInfo<escape::ItemButton::ButtonStatus> {
  static const std::vector<EnumMember<escape::ItemButton::ButtonStatus>>& Members();
};
