// A self-contained pick-up hotspot: its tap puts a configured item into the inventory.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "game/progress/progress_enums.h"

namespace escape {

// Redraws nothing itself; nothing in the game subscribes to Clicked, which is offered to scripts.
class ItemGotButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ItemGotButton";
  using ClickHandler = engine::Callback<>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("item", &Self::item).Required();
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::CallbackList<> Clicked;
  ItemTypes item = ItemTypes::None;
  std::string clickSound;  // empty = silent

  // Tap handler: the sound (restarted), ItemManager::AddItem(item), then Clicked.
  void OnClicked();
};

}  // namespace escape
