// A label whose text comes from the text tables.
#include "game/localization/localized_text.h"

#include "engine/core/engine.h"
#include "engine/ui/text_label.h"
#include "game/localization/escape_text_manager.h"
#include "game/localization/text_manager.h"

namespace escape {

void LocalizedText::Awake() {
  engine::GameObject* holder = engine().FindWithTag("TextManager");
  textManager = holder ? holder->GetComponent<EscapeTextManager>() : nullptr;
}

void LocalizedText::Start() {
  if (auto* label = GetComponent<engine::TextLabel>()) label->text = TextManager::Get(textId);
}

}  // namespace escape
