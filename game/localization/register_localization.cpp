// Registers the language components for scene files.
#include "game/localization/register_localization.h"

#include "engine/data/registry.h"
#include "game/localization/escape_text_manager.h"
#include "game/localization/localized_text.h"

namespace escape {

void RegisterLocalizationComponents(engine::ComponentRegistry& registry) {
  registry.Add<EscapeTextManager>();
  registry.Add<LocalizedText>();
}

}  // namespace escape
