// A pick-up whose item is drawn as a separate object lying in the view.
#include "game/rooms/room_get_item_image_manager.h"

namespace escape {

void RoomGetItemImageManager::UpdateScreen() {
  GetRoomManager::UpdateScreen();
  SetShown(itemImage, !Got());
}

}  // namespace escape
