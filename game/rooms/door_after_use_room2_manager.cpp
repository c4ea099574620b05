// A door like DoorAfterUseRoomManager whose later open taps play frames of their own.
#include "game/rooms/door_after_use_room2_manager.h"

#include "game/sound/sound_manager.h"

namespace escape {

void DoorAfterUseRoom2Manager::Open(EventButton* eventButton) {
  SoundManager::Play(eventButton ? eventButton->clickSound : std::string());
  StartAnimation(animeOpen);
}

}  // namespace escape
