// The small buttons of the views: arrows, hotspots, zooms, and the marks of got and used items.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/data/enum_info.h"
#include "game/progress/progress_enums.h"

namespace escape {

// An arrow of the game screen: follows the current view's link in its direction.
// On each arrow's button object. RoomManager shows the arrow's object exactly when the current
// view has a link in its direction.
class ArrowButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ArrowButton";
  enum class Directions : int32_t { Left = 0, Right = 1, Down = 2 };

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("arrowDirection", &Self::arrowDirection);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  Directions arrowDirection = Directions::Left;

  // Tap handler: RoomManager::Instance()->ChangeDirection(arrowDirection). Plays no sound.
  void OnClicked();
  // Whether the button on the same object takes taps; its picture stays.
  void SetEnabled(bool enabled);
};

// A tappable hotspot that tells its subscribed room behaviours about each tap.
// Sits on a hotspot object next to an engine Button whose onClick binds OnClicked. It plays no
// sound itself: the listening behaviour plays clickSound, so a hotspot nobody listens to (a
// hotspot of an inactive view) stays silent.
class EventButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "EventButton";
  using ClickHandler = engine::Callback<EventButton*>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  // Subscribed by view behaviours while their view is active; called in subscription order.
  engine::CallbackList<EventButton*> Clicked;
  std::string clickSound;  // sound group the listener plays for this hotspot; empty = silent

  const std::string& ClickSound() const { return clickSound; }

  // Tap handler: raises Clicked with this hotspot.
  void OnClicked();
};

// A self-contained pick-up hotspot: its tap puts a configured item into the inventory.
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

// A self-contained use hotspot: with its item selected, a tap uses the item up and sets a flag.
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

// A hotspot that jumps straight to a configured view.
class Room;

class ZoomButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ZoomButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("destinationRoom", &Self::destinationRoom).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<Room> destinationRoom;

  // Tap handler: RoomManager::Instance()->MoveRoom(destinationRoom). Plays no sound.
  void OnClicked();
};

}  // namespace escape

template <>
struct engine::EnumInfo<escape::ArrowButton::Directions> {
  static const std::vector<EnumMember<escape::ArrowButton::Directions>>& Members();
};
