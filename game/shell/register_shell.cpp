// Registers the game shell's components.
#include "game/shell/register_shell.h"

#include "engine/data/registry.h"
#include "game/shell/game_manager.h"
#include "game/shell/item_dialog_close_button.h"
#include "game/shell/screen_fader.h"
#include "game/shell/screen_manager.h"
#include "game/shell/title_manager.h"

namespace escape {

// Adds the shell's component types to the given registry, unconditionally and one Add per type; a
// new shell component needs its include and its own line here.
void RegisterShellComponents(engine::ComponentRegistry& registry) {
  registry.Add<ScreenFader>();
  registry.Add<GameManager>();
  registry.Add<ItemDialogCloseButton>();
  registry.Add<ScreenManager>();
  registry.Add<TitleManager>();
}

}  // namespace escape
