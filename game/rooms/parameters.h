// The records room behaviours are configured with: frames, pick-ups, uses and flags.
#pragma once

#include <string>
#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/hotspot_buttons.h"

namespace escape {

// Frame animations: one frame (picture, sound, duration) and the ordered list of frames.
// One frame of a frame animation, a configuration record (scene files name the fields).
struct AnimeParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("AnimeSprite", &Self::AnimeSprite);
    t.Field("Sound", &Self::Sound);
    t.Field("Duration", &Self::Duration);
  }

  engine::SpriteRef AnimeSprite;  // shown during this frame
  std::string Sound;              // sound group played as the frame starts; empty = silent
  float Duration = 0.7f;          // seconds before the next frame
};

// An ordered list of frames; in scene files a plain list of AnimeParameter records. An unset list
// and an empty one mean the same: no animation.
using AnimeParameterList = std::vector<AnimeParameter>;

// Configuration of a picture that changes once one progress flag is Clear.
struct FlagParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("LogicFlag", &Self::LogicFlag).Required();
    t.Field("BeforeSprite", &Self::BeforeSprite);
    t.Field("AfterSprite", &Self::AfterSprite);
  }

  LogicFlags LogicFlag = LogicFlags::LogicFlag001;
  engine::SpriteRef BeforeSprite;  // while the flag is not Clear
  engine::SpriteRef AfterSprite;   // once it is Clear
};

// Configuration of one item pick-up on a view: the item, its two pictures, hotspot and frames.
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

// Configuration of one use of an inventory item on a view.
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
