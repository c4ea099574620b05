// The room graph's current view: switches views and shows the arrows that lead somewhere.
#pragma once

#include <string>

#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/room.h"

namespace escape {

// Belongs to the stage scene (dontDestroyObject false). While the game screen is shown,
// currentRoom is set and its object is the only active view; each arrow's object is active
// exactly when the matching link of currentRoom is set. Nothing is touched at creation.
class RoomManager : public engine::SingletonComponent<RoomManager> {
 public:
  static constexpr std::string_view kTypeName = "RoomManager";
  static constexpr int kExecutionOrder = -100;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("leftArrowButton", &Self::leftArrowButton);
    t.Field("downArrowButton", &Self::downArrowButton);
    t.Field("rightArrowButton", &Self::rightArrowButton);
    t.Field("initRoom", &Self::initRoom).Required();
  }

  engine::Link<ArrowButton> leftArrowButton;
  engine::Link<ArrowButton> downArrowButton;
  engine::Link<ArrowButton> rightArrowButton;
  engine::Link<Room> initRoom;     // shown whenever the game screen is entered
  engine::Link<Room> currentRoom;  // unset while the title is shown
  std::string previousRoom;        // name of the view left by the last move; empty before

  // MoveRoom(initRoom). The game screen calls it each time it is shown.
  void InitRoom();
  // Deactivates the current view (its name goes to previousRoom), activates `directionRoom`, then
  // shows the left, down and right arrows that lead somewhere. Moving to the current view
  // deactivates and reactivates it. A null view is a caller error: std::invalid_argument,
  // nothing changes.
  void MoveRoom(Room* directionRoom);
  // Moves to the current view's neighbour in that direction; nothing when it has none or the
  // value is not a direction.
  void ChangeDirection(ArrowButton::Directions direction);
  const std::string& GetPreviousRoom() const { return previousRoom; }
  // Deactivates the current view and unsets it; previousRoom and the arrows stay.
  void MoveTitle();

 protected:
  void Awake() override;
};

}  // namespace escape
