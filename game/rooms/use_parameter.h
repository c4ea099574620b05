// Configuration of one use of an inventory item on a view.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/event_button.h"

namespace escape {

// A plain value owned by the behaviour that holds it. The use counts as done by UsedFlag when it
// is set, else by the item's status Used (BaseRoomManager::WasItemUsed).
struct UseParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("ItemType", &Self::ItemType);
    t.Field("BeforeSprite", &Self::BeforeSprite);
    t.Field("AfterSprite", &Self::AfterSprite);
    t.Field("UseButton", &Self::UseButton);
    t.Field("RemoveItem", &Self::RemoveItem);
    t.Field("UsedFlag", &Self::UsedFlag);
    t.Field("ItemGotAfterUsed", &Self::ItemGotAfterUsed);
    t.Field("AnimeParamList", &Self::AnimeParamList);
  }

  ItemTypes ItemType = ItemTypes::Item001;       // the item that must be selected
  engine::SpriteRef BeforeSprite;                // before the use
  engine::SpriteRef AfterSprite;                 // after the use
  engine::Link<EventButton> UseButton;           // optional: tapped with the item selected
  bool RemoveItem = true;                        // the item is used up
  LogicFlags UsedFlag = LogicFlags::None;        // set Clear by the use; None = no flag
  ItemTypes ItemGotAfterUsed = ItemTypes::None;  // given by the use; None = nothing
  AnimeParameterList AnimeParamList;             // played after the use
};

}  // namespace escape
