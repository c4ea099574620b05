// Registers the title menu, stage select, clear dialog, options, sound, language, help, review
// and home.
#include "game/menus/register_menus.h"

#include "engine/data/registry.h"
#include "engine/ui/text_animation.h"
#include "game/menus/clear_dialog.h"
#include "game/menus/options_buttons.h"
#include "game/menus/stage_select.h"
#include "game/menus/title_buttons.h"

namespace escape {

void RegisterMenuComponents(engine::ComponentRegistry& registry) {
  registry.Add<StartButton>();
  registry.Add<ContinueButton>();
  registry.Add<ResetYesButton>();
  registry.Add<ResetCloseButton>();
  registry.Add<ClearDialog>();
  registry.Add<StageSelectManager>();
  registry.Add<StageSelectButton>();
  // Options, sound, help and review; leaving the game.
  registry.Add<OptionsOpenButton>();
  registry.Add<OptionsCloseButton>();
  registry.Add<SoundButton>();
  registry.Add<HelpOpenButton>();
  registry.Add<HelpCloseButton>();
  registry.Add<ReviewButton>();
  registry.Add<ReviewNoButton>();
  registry.Add<ReviewYesButton>();
  registry.Add<HomeButton>();
  registry.Add<LanguageButton>();
  registry.Add<LanguageOpenButton>();
  registry.Add<LanguageCloseButton>();
  // The clear dialog's label animation; the engine's UI list does not carry it.
  registry.Add<engine::TextAnimation>();
}

}  // namespace escape
