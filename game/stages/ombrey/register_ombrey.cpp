// Registers the stage-specific components of Ombrey for scene files.
#include "game/stages/ombrey/register_ombrey.h"

#include "engine/data/registry.h"
#include "game/rooms/room.h"
#include "game/stages/ombrey/ombrey_01_01_01_manager.h"
#include "game/stages/ombrey/ombrey_01_01_02_02_manager.h"
#include "game/stages/ombrey/ombrey_01_01_02_03_01_manager.h"
#include "game/stages/ombrey/ombrey_01_01_02_manager.h"
#include "game/stages/ombrey/ombrey_01_manager.h"
#include "game/stages/ombrey/ombrey_04_02_manager.h"
#include "game/stages/ombrey/ombrey_05_01_01_01_manager.h"
#include "game/stages/ombrey/ombrey_06_01_02_01_manager.h"
#include "game/stages/ombrey/ombrey_06_01_02_manager.h"
#include "game/stages/ombrey/ombrey_07_01_01_manager.h"
#include "game/stages/ombrey/ombrey_07_01_manager.h"
#include "game/stages/ombrey/ombrey_07_manager.h"
#include "game/stages/ombrey/ombrey_08_01_manager.h"
#include "game/stages/ombrey/ombrey_08_manager.h"
#include "game/stages/ombrey/ombrey_09_01_02_01_manager.h"
#include "game/stages/ombrey/ombrey_09_01_02_02_manager.h"
#include "game/stages/ombrey/ombrey_hint_table.h"
#include "game/stages/ombrey/ombrey_item_dialog.h"

namespace escape {

// Adds each Ombrey component class to the registry it is handed, starting with the two that serve
// the whole stage and going on through the views by room number. RegisterStageComponents calls it
// after Tarnwell's counterpart, with the same registry. A misspelled class here fails to compile,
// but a class left off the list compiles without complaint, so a new view script needs both its
// include and its line.
void RegisterOmbreyComponents(engine::ComponentRegistry& registry) {
  registry.Add<OmbreyOriginalManager>();
  // This class describes the ItemDialog fields first, then adds ladderButton and the OpenLadder
  // tap.
  registry.Add<OmbreyItemDialog>();
  registry.Add<Ombrey_01_Manager>();
  registry.Add<Ombrey_01_01_01_Manager>();
  registry.Add<Ombrey_01_01_02_Manager>();
  registry.Add<Ombrey_01_01_02_02_Manager>();
  registry.Add<Ombrey_01_01_02_03_01_Manager>();
  registry.Add<Ombrey_04_02_Manager>();
  registry.Add<Ombrey_05_01_01_01_Manager>();
  // Adds no fields or behaviour to GetRoomManager, but carries its own kTypeName, so it still
  // needs an entry of its own.
  registry.Add<Ombrey_06_01_02_Manager>();
  registry.Add<Ombrey_06_01_02_01_Manager>();
  registry.Add<Ombrey_07_Manager>();
  registry.Add<Ombrey_07_01_Manager>();
  registry.Add<Ombrey_07_01_01_Manager>();
  registry.Add<Ombrey_08_Manager>();
  registry.Add<Ombrey_08_01_Manager>();
  registry.Add<Ombrey_09_01_02_01_Manager>();
  registry.Add<Ombrey_09_01_02_02_Manager>();
}

}  // namespace escape
