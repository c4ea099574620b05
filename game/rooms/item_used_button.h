// A self-contained use hotspot: with its item selected, a tap uses the item up and sets a flag.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "game/progress/progress_enums.h"

namespace escape {

// Redraws nothing itself; nothing in the game subscribes to Clicked, which is offered to scripts.
class ItemUsedButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ItemUsedButton";
  using ClickHandler = engine::Callback<>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("item", &Self::item).Required();
    t.Field("removeItem", &Self::removeItem);
    t.Field("usedFlag", &Self::usedFlag);
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::CallbackList<> Clicked;
  ItemTypes item = ItemTypes::None;
  bool removeItem = true;
  LogicFlags usedFlag = LogicFlags::None;
  std::string clickSound;  // empty = silent

  // Tap handler. With another item (or none) selected nothing happens. Otherwise: the sound
  // (restarted), RemoveItem(item) when removeItem, usedFlag saved Clear when set, then Clicked.
  void OnClicked();
};

}  // namespace escape
