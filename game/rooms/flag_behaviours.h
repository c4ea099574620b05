// Room behaviours that wait for or set a logic flag, side by side.
#pragma once

#include "game/rooms/base_room_manager.h"
#include "game/rooms/parameters.h"
#include "game/rooms/pick_up_behaviours.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

// A view that changes once a flag is Clear; it takes no taps of its own.
// Picture by the flag; beforeInputUI while not clear, afterInputUI once clear.
class FlagRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "FlagRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("flagParam", &Self::flagParam).Required();
    t.Field("beforeInputUI", &Self::beforeInputUI);
    t.Field("afterInputUI", &Self::afterInputUI);
  }

  FlagParameter flagParam;
  engine::Link<engine::GameObject> beforeInputUI;  // optional
  engine::Link<engine::GameObject> afterInputUI;   // optional

  void UpdateScreen() override;
};

// A use whose result changes again once a flag is Clear.
// Picture: not used up -> useParam.BeforeSprite; used up and not clear -> useParam.AfterSprite;
// used up and clear -> flagParam.AfterSprite (used up = the item's status Used). UseButton shows
// exactly when the picture chosen is useParam.BeforeSprite, so content whose after picture equals
// its before picture keeps offering the use. beforeInputUI / afterInputUI are not touched.
class FlagAfterUseRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "FlagAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("flagParam", &Self::flagParam).Required();
  }

  FlagParameter flagParam;

  void UpdateScreen() override;
};

// A pick-up that appears only once a flag is Clear (a puzzle behind it solved).
// Not clear: flagParam.BeforeSprite and zoomLogicArea (the way into the puzzle). Clear: the
// pick-up's before or after picture, with GetButton while the item was never got.
// beforeInputUI / afterInputUI are not touched.
class GetAfterFlagRoomManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "GetAfterFlagRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("flagParam", &Self::flagParam).Required();
    t.Field("zoomLogicArea", &Self::zoomLogicArea);
  }

  FlagParameter flagParam;
  engine::Link<engine::GameObject> zoomLogicArea;  // optional

  void UpdateScreen() override;
};

// A use that is offered only once a flag is Clear.
// Not clear: flagParam.BeforeSprite and zoomLogicArea. Clear: the use's before picture with
// UseButton, or its after picture once the item's status is Used (UsedFlag is not consulted, so
// a use with RemoveItem false never shows the after picture). beforeInputUI / afterInputUI are
// not touched.
class UseAfterFlagRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "UseAfterFlagRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("flagParam", &Self::flagParam).Required();
    t.Field("zoomLogicArea", &Self::zoomLogicArea);
  }

  FlagParameter flagParam;
  engine::Link<engine::GameObject> zoomLogicArea;  // optional

  void UpdateScreen() override;
};

}  // namespace escape
