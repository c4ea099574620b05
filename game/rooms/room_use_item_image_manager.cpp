// A use whose before and after states are drawn as separate objects in the view.
#include "game/rooms/room_use_item_image_manager.h"

namespace escape {

void RoomUseItemImageManager::OnAnimeStart() {
  SetShown(beforeImage, false);
  SetShown(afterImage, false);
}

void RoomUseItemImageManager::UpdateScreen() {
  UseRoomManager::UpdateScreen();
  const bool used = WasItemUsed(useParam);
  SetShown(beforeImage, !used);
  SetShown(afterImage, used);
}

}  // namespace escape
