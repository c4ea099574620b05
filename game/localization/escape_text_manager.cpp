// The scene's language.
#include "game/localization/escape_text_manager.h"

#include "engine/core/engine.h"
#include "game/localization/text_manager.h"
#include "game/progress/save_store.h"

namespace escape {

// Chooses the scene's language and loads it in a fixed order: the stage directory is set first
// because TextManager::Init reads it, then the language is settled, then SetLanguage saves and
// loads it. The device language counts only while the saved value is empty; once saved, the choice
// holds even if the device's setting changes.
void EscapeTextManager::Awake() {
  engine::GameObject* original = engine().FindWithTag("Original");
  originalManager = original ? original->GetComponent<OriginalManager>() : nullptr;
  languageDir = originalManager ? originalManager->languageDir : "Common";
  TextManager::SetLangDir("LocalizeText/" + languageDir + "/");
  currentLang = LoadSelectedLanguage();
  if (currentLang.empty()) {
    currentLang = engine().Profile().systemLanguage == "Japanese" ? "Japanese" : "English";
  }
  SetLanguage(currentLang);
}

void EscapeTextManager::SetLanguage(const std::string& language) {
  SaveSelectedLanguage(language);
  TextManager::Init(language);
}

void EscapeTextManager::SaveSelectedLanguage(const std::string& lang) {
  SaveStore::Save(SAVE_KEY_LANGUAGE, lang, SAVE_KEY_LANGUAGE);
}

std::string EscapeTextManager::LoadSelectedLanguage() const {
  return SaveStore::Load(SAVE_KEY_LANGUAGE, SAVE_KEY_LANGUAGE, std::string());
}

}  // namespace escape
