// Registers the hotspots and reusable view behaviours for scene files.
#include "game/rooms/register_room_behaviours.h"

#include "engine/data/registry.h"
#include "game/rooms/flag_behaviours.h"
#include "game/rooms/hotspot_buttons.h"
#include "game/rooms/move_behaviours.h"
#include "game/rooms/pick_up_behaviours.h"
#include "game/rooms/room.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

// Adds the hotspot buttons and the reusable view behaviours to the given registry, so that scene
// files can use them. Derived behaviours are added alongside their bases, as each is a type of its
// own with its own kTypeName. A new behaviour needs its own line here.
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
  // PlaceholderPickUp shares a header with this type but is added by RegisterRoomGraphComponents.
  registry.Add<RoomGetItemImageManager>();
  registry.Add<RoomUseItemImageManager>();
  // Animation and move behaviours.
  registry.Add<AnimeRoomManager>();
  registry.Add<AnimeAfterTapRoomManager>();
  // The move behaviours link to a Room, which RegisterRoomGraphComponents adds, so scenes using
  // them need both functions to have run.
  registry.Add<MoveAfterAnimeRoomManager>();
  registry.Add<MoveAfterGetRoomManager>();
  registry.Add<MoveAfterUseRoomManager>();
}

}  // namespace escape
