// A door like DoorAfterUseRoomManager whose later open taps play frames of their own.
#pragma once

#include "game/rooms/door_after_use_room_manager.h"

namespace escape {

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

}  // namespace escape
