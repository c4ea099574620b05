// The language dialog's buttons.
#include "game/menus/language_buttons.h"

#include "engine/core/engine.h"
#include "game/localization/escape_text_manager.h"
#include "game/shell/screen_fader.h"
#include "game/shell/title_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {
// Switches the game's language and opens or closes the dialog that offers the choice. A pick
// stores the language first and reloads the active scene second, with a fade between them when a
// fader exists.
void LanguageButton::Awake() {
  textManager = engine().FindComponentWithTag<EscapeTextManager>("TextManager");
}

void LanguageButton::OnClicked() {
  SoundManager::Play("button");
  // SetLanguage takes the enumerator's name as text, not its number. It must run before the
  // reload, because the labels read their texts then.
  textManager->SetLanguage(engine::EnumName(language));
  if (ScreenFader::Exists()) {
    ScreenFader::Instance()->FadeOut(
        ScreenFader::OnCompleteFade::Of<&LanguageButton::OnFadeOutComplete>(this));
  } else {
    // Without a fader nothing would call back, so the reload starts directly.
    OnFadeOutComplete();
  }
}

void LanguageButton::OnFadeOutComplete() { engine().LoadScene(engine().ActiveSceneIndex()); }

void LanguageOpenButton::Awake() {
  titleManager = engine().FindComponentWithTag<TitleManager>("Title");
}

void LanguageOpenButton::OnClicked() {
  SoundManager::Play("button");
  titleManager->ShowLanguageDialog();
}

void LanguageCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  if (engine::GameObject* dialog = languageDialog.Get()) dialog->SetActive(false);
}

}  // namespace escape
