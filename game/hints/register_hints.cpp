// Registers the hint dialog and its buttons.
#include "game/hints/register_hints.h"

#include "engine/data/registry.h"
#include "game/hints/hint_buttons.h"
#include "game/hints/hint_dialog.h"

namespace escape {

void RegisterHintComponents(engine::ComponentRegistry& registry) {
  registry.Add<HintDialog>();
  registry.Add<HintButton>();
  registry.Add<HintYesButton>();
  registry.Add<HintNoButton>();
  registry.Add<HintAnswerButton>();
}

}  // namespace escape
