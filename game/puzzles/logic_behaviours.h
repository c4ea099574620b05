// Logic puzzles of dials and buttons: the answer record and the views that check it, side by
// side.
#pragma once

#include <vector>

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "game/progress/progress_enums.h"
#include "game/puzzles/logic_buttons.h"
#include "game/rooms/base_room_manager.h"
#include "game/rooms/pick_up_behaviours.h"

namespace escape {

// Configuration of one pair of objects switched by a flag: one before it is Clear, one after.
// A plain value owned by the behaviour that holds it (LogicRoomManager). Unset objects are
// skipped.
struct LogicParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("LogicFlag", &Self::LogicFlag).Required();
    t.Field("ObjectBeforeClear", &Self::ObjectBeforeClear);
    t.Field("ObjectAfterClear", &Self::ObjectAfterClear);
  }

  LogicFlags LogicFlag = LogicFlags::LogicFlag001;
  engine::Link<engine::GameObject> ObjectBeforeClear;  // active exactly while not Clear
  engine::Link<engine::GameObject> ObjectAfterClear;   // active exactly once Clear

  // Each object active by the flag's state.
  void Show() const;
  // Both objects active or inactive together.
  void SetEnable(bool enable) const;
};

// The base of a view that holds a dial puzzle: wipes its input once per visit and hears its solve.
// On activation: UpdateScreen, then (with a check button) the check button's ResetInput and
// Correct subscribed to its Corrected; on deactivation Correct is removed. Without a check button
// the view neither resets nor subscribes.
class LogicBaseRoomManager : public BaseRoomManager {
 public:
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("logicCheckButton", &Self::logicCheckButton);
  }

  engine::Link<LogicCheckBaseButton> logicCheckButton;  // optional

  // Called once per accepted answer while the view is active.
  virtual void Correct() = 0;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// A view that shows or hides objects by progress flags.
// defaultSprite, then Show on every logicParams entry, in order.
class LogicRoomManager : public BaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "LogicRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("defaultSprite", &Self::defaultSprite);
    t.Field("logicParams", &Self::logicParams);
  }

  engine::SpriteRef defaultSprite;
  std::vector<LogicParameter> logicParams;

  void UpdateScreen() override;
};

// A puzzle view that plays an animation and moves to another view when its puzzle is solved.
class Room;

// Whenever the view is shown the puzzle is shown (logicSprite, inputUI), whatever the flag says.
// An accepted answer hides the inputs, plays animeParam and moves to destinationRoom (at once
// with an empty list).
class MoveAfterLogicRoomManager : public LogicBaseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "MoveAfterLogicRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    LogicBaseRoomManager::Describe<Self>(t);
    t.Field("logicSprite", &Self::logicSprite);
    t.Field("inputUI", &Self::inputUI);
    t.Field("destinationRoom", &Self::destinationRoom).Required();
    t.Field("animeParam", &Self::animeParam);
  }

  engine::SpriteRef logicSprite;
  engine::Link<engine::GameObject> inputUI;  // optional: dials and check button
  engine::Link<Room> destinationRoom;
  AnimeParameterList animeParam;

  void UpdateScreen() override;
  void Correct() override;
  void OnAnimeEnd() override;
};

// A puzzle view whose solve uncovers an item to pick up.
// Not solved (flagType not Clear): beforeImage and inputUI, no pick-up hotspot. Solved: the
// inputs hidden and the pick-up drawn as GetRoomManager draws it. An accepted answer redraws at
// once (flagType must be the check button's logicFlag for that to unlock the pick-up).
class RoomGetItemAfterLogicManager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "RoomGetItemAfterLogicManager";

  template <class Self, class B>
  static void Describe(B& t) {
    GetRoomManager::Describe<Self>(t);
    t.Field("logicCheckButton", &Self::logicCheckButton);
    t.Field("flagType", &Self::flagType).Required();
    t.Field("beforeImage", &Self::beforeImage);
    t.Field("inputUI", &Self::inputUI);
  }

  engine::Link<LogicCheckBaseButton> logicCheckButton;  // optional
  LogicFlags flagType = LogicFlags::LogicFlag001;
  engine::SpriteRef beforeImage;
  engine::Link<engine::GameObject> inputUI;  // optional

  void UpdateScreen() override;
  // Redraws.
  virtual void Correct();

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace escape
