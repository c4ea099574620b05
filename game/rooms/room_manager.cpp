// The room graph's current view.
#include "game/rooms/room_manager.h"

#include <stdexcept>

#include "engine/core/game_object.h"

namespace escape {
namespace {

void ShowArrow(const engine::Link<ArrowButton>& arrow, bool shown) {
  if (ArrowButton* a = arrow.Get()) a->gameObject()->SetActive(shown);
}

}  // namespace

void RoomManager::Awake() {
  dontDestroyObject = false;
  SingletonComponent::Awake();
}

void RoomManager::InitRoom() { MoveRoom(initRoom.Get()); }

void RoomManager::MoveRoom(Room* directionRoom) {
  if (!directionRoom) throw std::invalid_argument("RoomManager::MoveRoom needs a view");
  if (Room* current = currentRoom.Get()) {
    current->gameObject()->SetActive(false);
    previousRoom = current->gameObject()->Name();
  }
  currentRoom = directionRoom;
  directionRoom->gameObject()->SetActive(true);
  // The view's behaviours may have moved on already (a door that opens at once); the arrows
  // follow whichever view is current now.
  Room* shown = currentRoom.Get();
  ShowArrow(leftArrowButton, shown && shown->LeftRoom());
  ShowArrow(downArrowButton, shown && shown->DownRoom());
  ShowArrow(rightArrowButton, shown && shown->RightRoom());
}

void RoomManager::ChangeDirection(ArrowButton::Directions direction) {
  Room* current = currentRoom.Get();
  if (!current) return;
  Room* neighbour = nullptr;
  switch (direction) {
    case ArrowButton::Directions::Down:
      neighbour = current->DownRoom();
      break;
    case ArrowButton::Directions::Right:
      neighbour = current->RightRoom();
      break;
    case ArrowButton::Directions::Left:
      neighbour = current->LeftRoom();
      break;
  }
  if (neighbour) MoveRoom(neighbour);
}

void RoomManager::MoveTitle() {
  if (Room* current = currentRoom.Get()) {
    current->gameObject()->SetActive(false);
    currentRoom.Reset();
  }
}

}  // namespace escape
