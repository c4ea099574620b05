// The room graph's current view: switches views and shows the arrows that lead somewhere.
#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"
#include "engine/core/singleton.h"
#include "engine/ui/image.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/parameters.h"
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

  // For the game screen, which listens (the views signal up, they do not call it): a view's
  // frame animation begins (the controls hide and lock) and has shown its last frame (they come
  // back), and a view has cleared the stage (the clear dialog opens).
  engine::CallbackList<> animeStarted;
  engine::CallbackList<> animeEnded;
  engine::CallbackList<> stageCleared;

  // The registered room graph, or null; never creates one.
  static RoomManager* Registered() { return Exists() ? Instance() : nullptr; }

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

// The frames of an animation, run by the component that starts or awaits it: each frame's sound
// (restarted), its picture on `image`, its Duration. The last frame's picture stays.
engine::Routine PlayAnimeFrames(engine::Link<engine::Image> image, AnimeParameterList animeList);

// A view's frame animation: animeStarted, the frames, animeEnded; nothing for an empty list.
// Cut off early (its owner deactivated), animeEnded is never raised.
engine::Routine PlayViewAnime(engine::Link<engine::Image> image, AnimeParameterList animeList);

}  // namespace escape
