// Registers the stage-specific components of Tarnwell for scene files.
#include "game/stages/tarnwell/register_tarnwell.h"

#include "engine/data/registry.h"
#include "game/rooms/room.h"
#include "game/stages/tarnwell/tarnwell_01_01_manager.h"
#include "game/stages/tarnwell/tarnwell_01_03_manager.h"
#include "game/stages/tarnwell/tarnwell_01_04_manager.h"
#include "game/stages/tarnwell/tarnwell_01_05_manager.h"
#include "game/stages/tarnwell/tarnwell_01_06_manager.h"
#include "game/stages/tarnwell/tarnwell_01_manager.h"
#include "game/stages/tarnwell/tarnwell_02_03_manager.h"
#include "game/stages/tarnwell/tarnwell_02_04_01_manager.h"
#include "game/stages/tarnwell/tarnwell_02_manager.h"
#include "game/stages/tarnwell/tarnwell_03_02_manager.h"
#include "game/stages/tarnwell/tarnwell_04_01_01_manager.h"
#include "game/stages/tarnwell/tarnwell_04_02_manager.h"
#include "game/stages/tarnwell/tarnwell_04_03_manager.h"
#include "game/stages/tarnwell/tarnwell_04_manager.h"
#include "game/stages/tarnwell/tarnwell_05_01_manager.h"
#include "game/stages/tarnwell/tarnwell_05_03_01_manager.h"
#include "game/stages/tarnwell/tarnwell_06_02_manager.h"
#include "game/stages/tarnwell/tarnwell_06_03_01_manager.h"
#include "game/stages/tarnwell/tarnwell_06_03_02_manager.h"
#include "game/stages/tarnwell/tarnwell_06_03_manager.h"
#include "game/stages/tarnwell/tarnwell_06_manager.h"
#include "game/stages/tarnwell/tarnwell_07_01_01_manager.h"
#include "game/stages/tarnwell/tarnwell_07_manager.h"
#include "game/stages/tarnwell/tarnwell_hint_table.h"
#include "game/stages/tarnwell/tarnwell_item_dialog.h"

namespace escape {

// Adds Tarnwell's component classes to the caller's registry, one call per class, with the
// stage-wide ones first and the views after them in room order. It runs before
// RegisterOmbreyComponents and fills the same registry, so both stages' classes end up side by
// side, and the stage prefix in the class names keeps them apart. The function keeps nothing
// itself: its whole effect is on the registry passed in.
void RegisterTarnwellComponents(engine::ComponentRegistry& registry) {
  // The original manager and the item dialog belong to no single room, which is why they stand
  // outside the room groups below.
  registry.Add<TarnwellOriginalManager>();
  registry.Add<TarnwellItemDialog>();
  // Rooms 1 to 3.
  registry.Add<Tarnwell_01_Manager>();
  registry.Add<Tarnwell_01_01_Manager>();
  registry.Add<Tarnwell_01_03_Manager>();
  registry.Add<Tarnwell_01_04_Manager>();
  registry.Add<Tarnwell_01_05_Manager>();
  registry.Add<Tarnwell_01_06_Manager>();
  registry.Add<Tarnwell_02_Manager>();
  registry.Add<Tarnwell_02_03_Manager>();
  registry.Add<Tarnwell_02_04_01_Manager>();
  // The only entry for room 3. The numbers need not run on without gaps, because the list names
  // classes, not every view of the stage.
  registry.Add<Tarnwell_03_02_Manager>();
  // Rooms 4 to 7.
  registry.Add<Tarnwell_04_Manager>();
  // A deeper view can be listed without its parent: there is an entry for 4-1-1 but none for 4-1.
  registry.Add<Tarnwell_04_01_01_Manager>();
  registry.Add<Tarnwell_04_02_Manager>();
  registry.Add<Tarnwell_04_03_Manager>();
  // Room 5 is entered through its views 5-1 and 5-3-1 alone, with no class for the room itself,
  // unlike rooms 4, 6 and 7.
  registry.Add<Tarnwell_05_01_Manager>();
  registry.Add<Tarnwell_05_03_01_Manager>();
  registry.Add<Tarnwell_06_Manager>();
  registry.Add<Tarnwell_06_02_Manager>();
  registry.Add<Tarnwell_06_03_Manager>();
  registry.Add<Tarnwell_06_03_01_Manager>();
  registry.Add<Tarnwell_06_03_02_Manager>();
  registry.Add<Tarnwell_07_Manager>();
  // The last entry; a further view class goes in its room's place above or after this line,
  // together with its include.
  registry.Add<Tarnwell_07_01_01_Manager>();
}

}  // namespace escape
