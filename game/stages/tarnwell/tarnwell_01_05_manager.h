// View 1-5, the front door: the chain drops as the key turns, then on to the porch lock.
#pragma once

#include "game/rooms/move_behaviours.h"

namespace escape {

// MoveAfterUseRoomManager whose beforeInputUI (required here: the chain and padlock) is hidden as
// the use animation starts; its end enters destinationRoom.
class Tarnwell_01_05_Manager : public MoveAfterUseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_01_05_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    MoveAfterUseRoomManager::Describe<Self>(t);
  }

  void OnAnimeStart() override;
};

}  // namespace escape
