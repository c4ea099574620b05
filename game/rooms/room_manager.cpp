// The room graph's current view.
#include "game/rooms/room_manager.h"

#include <stdexcept>

#include "engine/core/game_object.h"
#include "game/sound/sound_manager.h"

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

engine::Routine PlayAnimeFrames(engine::Link<engine::Image> image, AnimeParameterList animeList) {
  for (const AnimeParameter& frame : animeList) {
    SoundManager::Play(frame.Sound);
    if (engine::Image* target = image.Get()) target->sprite = frame.AnimeSprite;
    co_await engine::WaitForSeconds{frame.Duration};
  }
}

// Reaches the room graph at each end rather than once: the routine belongs to the view that runs
// it, and the graph is looked up as it is when each signal goes.
engine::Routine PlayViewAnime(engine::Link<engine::Image> image, AnimeParameterList animeList) {
  if (animeList.empty()) co_return;
  if (RoomManager* rooms = RoomManager::Registered()) rooms->animeStarted.Raise();
  // Built outside the co_await: GCC 12 may destroy temporaries of a co_await expression twice.
  engine::Routine frames = PlayAnimeFrames(std::move(image), std::move(animeList));
  co_await std::move(frames);
  if (RoomManager* rooms = RoomManager::Registered()) rooms->animeEnded.Raise();
}

}  // namespace escape
