// Room behaviours around using a carried item, side by side: plain, after a pick-up, after a
// use, after a talk, doors.
#pragma once

#include <string>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"

namespace escape {

// A view where the selected inventory item can be used.
// Before the use: useParam.BeforeSprite, the UseButton hotspot and beforeInputUI; once used
// (WasItemUsed): AfterSprite and afterInputUI only.
class UseRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("useParam", &Self::useParam).Required();
    t.Field("beforeInputUI", &Self::beforeInputUI);
    t.Field("afterInputUI", &Self::afterInputUI);
  }

  UseParameter useParam;
  engine::Link<engine::GameObject> beforeInputUI;  // optional: shown only before the use
  engine::Link<engine::GameObject> afterInputUI;   // optional: shown only after it

  void UpdateScreen() override;
  // UseButton's handler: ClickUseButton(useParam).
  virtual void UseItem(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
  // The item's status is Used (UsedFlag is not consulted).
  bool UsedUp() const;
};

// A view where an item is picked up first and another item is then used on the same spot.
// Picture: used -> useParam.AfterSprite; else got -> getParam.AfterSprite; else
// getParam.BeforeSprite. GetButton until got; UseButton once got and until used.
class UseAfterGetManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterGetManager";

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

// A view that takes two items, one after the other.
// Picture: used2 -> useParam2.AfterSprite; else used1 -> useParam1.AfterSprite; else
// useParam1.BeforeSprite. The first use hotspot until used1; the second only after it, until
// used2, so the second item cannot go first.
class UseAfterUseManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterUseManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("useParam1", &Self::useParam1).Required();
    t.Field("useParam2", &Self::useParam2).Required();
  }

  UseParameter useParam1;
  UseParameter useParam2;

  void UpdateScreen() override;
  virtual void UseItem1(EventButton* eventButton);
  virtual void UseItem2(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A person who must be talked to before they take an item.
// Drawn as UseRoomManager, then: talkButton until talked (talkFlag Clear); after talking the
// speech balloon and the use hotspot until the use. The balloon hides as the use animation
// starts.
class UseAfterTalkManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterTalkManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("talkButton", &Self::talkButton).Required();
    t.Field("talkFlag", &Self::talkFlag).Required();
    t.Field("balloon", &Self::balloon).Required();
  }

  engine::Link<EventButton> talkButton;
  LogicFlags talkFlag = LogicFlags::LogicFlag001;
  engine::Link<engine::GameObject> balloon;

  void UpdateScreen() override;
  void OnAnimeStart() override;
  // talkButton's handler: its sound, talkFlag saved Clear, then a redraw at once (no animation).
  virtual void Talk(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A use whose before and after states are drawn as separate objects in the view.
// Drawn as UseRoomManager, then beforeImage while not used and afterImage once used; both hide
// as the use animation starts.
class RoomUseItemImageManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "RoomUseItemImageManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("beforeImage", &Self::beforeImage);
    t.Field("afterImage", &Self::afterImage);
  }

  engine::Link<engine::GameObject> beforeImage;  // optional
  engine::Link<engine::GameObject> afterImage;   // optional

  void UpdateScreen() override;
  void OnAnimeStart() override;
};

// A door that opens with an item and then leads to another view.
class Room;

// Drawn as UseRoomManager; openButton's visibility comes from the scene. Every animation of this
// behaviour (the use, and each later open tap) ends with a move to destinationRoom instead of a
// redraw.
class DoorAfterUseRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "DoorAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("openButton", &Self::openButton);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
  }

  engine::Link<EventButton> openButton;  // optional: the opened door
  engine::Link<Room> destinationRoom;

  void OnAnimeEnd() override;
  // openButton's handler: its sound, then the use's frames again, then the move.
  virtual void Open(EventButton* eventButton);

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A door like DoorAfterUseRoomManager whose later open taps play frames of their own.
class DoorAfterUseRoom2Manager : public DoorAfterUseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "DoorAfterUseRoom2Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    DoorAfterUseRoomManager::Describe<Self>(t);
    t.Field("animeOpen", &Self::animeOpen);
  }

  AnimeParameterList animeOpen;

  // The hotspot's sound, then animeOpen, then the move.
  void Open(EventButton* eventButton) override;
};

// Placeholder use for the shell's stand-in views: the selected item opens something on the view.
// On a view object with its picture (Image). `hotspot` is a child with a Button bound to
// OnClicked. A tap with `item` selected uses it up, sets `flag` Clear, plays the animation on
// the view's picture (controls locked) and redraws; with `clearsStage` it then saves the stage's
// cleared mark and opens the clear dialog. Any other tap does nothing. Stands in until the stage
// rooms use the real use behaviours.
class PlaceholderUse : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "PlaceholderUse";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("item", &Self::item).Required();
    t.Field("flag", &Self::flag).Required();
    t.Field("hotspot", &Self::hotspot).Required();
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
    t.Field("useSound", &Self::useSound);
    t.Field("animation", &Self::animation);
    t.Field("clearsStage", &Self::clearsStage);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  ItemTypes item = ItemTypes::None;
  LogicFlags flag = LogicFlags::None;
  engine::Link<engine::GameObject> hotspot;
  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;
  std::string useSound = "correct";
  AnimeParameterList animation;
  bool clearsStage = false;

  void OnClicked();

 protected:
  void OnEnable() override;

 private:
  void Redraw();
  engine::Routine Animate();
};

}  // namespace escape
