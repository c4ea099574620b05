// Registers the hotspots and reusable view behaviours for scene files.
#include "game/rooms/register_room_behaviours.h"

#include "engine/data/registry.h"
#include "game/rooms/anime_after_tap_room_manager.h"
#include "game/rooms/anime_room_manager.h"
#include "game/rooms/door_after_use_room2_manager.h"
#include "game/rooms/door_after_use_room_manager.h"
#include "game/rooms/event_button.h"
#include "game/rooms/flag_after_use_room_manager.h"
#include "game/rooms/flag_room_manager.h"
#include "game/rooms/get_after_flag_room_manager.h"
#include "game/rooms/get_after_open_room_manager.h"
#include "game/rooms/get_after_use_room_manager.h"
#include "game/rooms/get_room_manager.h"
#include "game/rooms/item_got_button.h"
#include "game/rooms/item_used_button.h"
#include "game/rooms/move_after_anime_room_manager.h"
#include "game/rooms/move_after_get_room_manager.h"
#include "game/rooms/move_after_use_room_manager.h"
#include "game/rooms/room.h"
#include "game/rooms/room_get_item_image_manager.h"
#include "game/rooms/room_use_item_image_manager.h"
#include "game/rooms/use_after_flag_room_manager.h"
#include "game/rooms/use_after_get_manager.h"
#include "game/rooms/use_after_talk_manager.h"
#include "game/rooms/use_after_use_manager.h"
#include "game/rooms/use_room_manager.h"

namespace escape {

void RegisterRoomBehaviours(engine::ComponentRegistry& registry) {
  // Hotspots.
  registry.Add<EventButton>();
  registry.Add<ItemGotButton>();
  registry.Add<ItemUsedButton>();
  // Pick-up, use and flag behaviours.
  registry.Add<GetRoomManager>();
  registry.Add<UseRoomManager>();
  registry.Add<GetAfterFlagRoomManager>();
  registry.Add<GetAfterOpenRoomManager>();
  registry.Add<GetAfterUseRoomManager>();
  registry.Add<UseAfterFlagRoomManager>();
  registry.Add<UseAfterGetManager>();
  registry.Add<UseAfterTalkManager>();
  registry.Add<UseAfterUseManager>();
  registry.Add<FlagRoomManager>();
  registry.Add<FlagAfterUseRoomManager>();
  registry.Add<DoorAfterUseRoomManager>();
  registry.Add<DoorAfterUseRoom2Manager>();
  registry.Add<RoomGetItemImageManager>();
  registry.Add<RoomUseItemImageManager>();
  // Animation and move behaviours.
  registry.Add<AnimeRoomManager>();
  registry.Add<AnimeAfterTapRoomManager>();
  registry.Add<MoveAfterAnimeRoomManager>();
  registry.Add<MoveAfterGetRoomManager>();
  registry.Add<MoveAfterUseRoomManager>();
}

}  // namespace escape
