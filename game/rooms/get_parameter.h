// Configuration of one item pick-up on a view: the item, its two pictures, hotspot and frames.
#pragma once

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/anime_parameter.h"
#include "game/rooms/event_button.h"

namespace escape {

// A plain value owned by the behaviour that holds it; its pictures and hotspot are scene content.
struct GetParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("ItemType", &Self::ItemType).Required();
    t.Field("BeforeSprite", &Self::BeforeSprite);
    t.Field("AfterSprite", &Self::AfterSprite);
    t.Field("GetButton", &Self::GetButton);
    t.Field("AnimeParamList", &Self::AnimeParamList);
  }

  ItemTypes ItemType = ItemTypes::Item001;  // the item picked up
  engine::SpriteRef BeforeSprite;           // while the item still lies there
  engine::SpriteRef AfterSprite;            // once it has been taken
  engine::Link<EventButton> GetButton;      // optional: the hotspot that takes it
  AnimeParameterList AnimeParamList;        // played when it is taken
};

}  // namespace escape
