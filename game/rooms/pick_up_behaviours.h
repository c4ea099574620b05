// Room behaviours around picking an item up, side by side: plain, after opening, after a use.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace escape {

// A view where an item lies and can be picked up.
// Before the pick-up: getParam.BeforeSprite, the GetButton hotspot and beforeInputUI; after it
// (got = the item was ever picked up): AfterSprite and afterInputUI only.
class GetRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("getParam", &Self::getParam).Required();
    t.Field("beforeInputUI", &Self::beforeInputUI);
    t.Field("afterInputUI", &Self::afterInputUI);
  }

  GetParameter getParam;
  engine::Link<engine::GameObject> beforeInputUI;  // optional: shown only before the pick-up
  engine::Link<engine::GameObject> afterInputUI;   // optional: shown only after it

  void UpdateScreen() override;
  // GetButton's handler: ClickGetButton(getParam).
  virtual void GetItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  bool Got() const;
};

// A closed place (a drawer, a box) that opens on a tap and then offers an item.
// Each time the view becomes active the place is shown closed (defaultSprite, openButton);
// OpenAnime opens it for as long as the view stays, showing the item or the empty place.
// isOpen is never saved.
class GetAfterOpenRoomManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterOpenRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("openButton", &Self::openButton).Required();
    t.Field("openAnimeParam", &Self::openAnimeParam);
    t.Field("isOpen", &Self::isOpen);
  }

  engine::SpriteRef defaultSprite;  // the closed place
  engine::Link<EventButton> openButton;
  AnimeParameterList openAnimeParam;
  bool isOpen = false;  // run-time state: false on every activation

  void UpdateScreen() override;
  // openButton's handler: its sound, isOpen = true, the opening animation, then a redraw.
  virtual void OpenAnime(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A view where using an item uncovers something to pick up.
// Picture: got -> getParam.AfterSprite; else used -> useParam.AfterSprite; else
// useParam.BeforeSprite. UseButton while not used; GetButton once used and until got.
class GetAfterUseRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("getParam", &Self::getParam).Required();
    t.Field("useParam", &Self::useParam).Required();
  }

  GetParameter getParam;
  UseParameter useParam;

  void UpdateScreen() override;
  virtual void GetItem(EventButton* eventButton);
  virtual void UseItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A pick-up whose item is drawn as a separate object lying in the view.
// Drawn as GetRoomManager, then itemImage shows while the item was never got.
class RoomGetItemImageManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "RoomGetItemImageManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("itemImage", &Self::itemImage).Required();
  }

  engine::Link<engine::GameObject> itemImage;

  void UpdateScreen() override;
};

// Placeholder pick-up for the shell's stand-in views: a hotspot that puts one item into the bar.
// On the hotspot object itself (with its Image and a Button bound to OnClicked). While its view
// is active the hotspot shows exactly when the item was never picked up. Stands in until the
// stage rooms use the real pick-up behaviours.
class PlaceholderPickUp : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlaceholderPickUp";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("item", &Self::item).Required();
    t.Field("clickSound", &Self::clickSound);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  ItemTypes item = ItemTypes::None;
  std::string clickSound = "item";

  // Adds the item and hides the hotspot.
  void OnClicked();

 protected:
  void OnEnable() override;

 private:
  void Show(bool shown);
};

}  // namespace escape
