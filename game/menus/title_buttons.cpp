// The title's buttons side by side: start, continue, the reset dialog's yes and close, and the
// language dialog's.
#include "game/menus/title_buttons.h"

#include "engine/core/engine.h"
#include "game/localization/escape_text_manager.h"
#include "game/progress/data_manager.h"
#include "game/shell/screen_fader.h"
#include "game/shell/screen_manager.h"
#include "game/shell/title_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Runs the title screen's choices: start, continue, reset and language. Each button finds its
// managers by tag in Awake and uses them on a tap, so the tagged objects must be in the scene by
// then. Start either opens the game or hands over to the reset dialog, whose yes button wipes
// progress before the game opens.
void StartButton::Awake() {
  titleManager = engine().FindComponentWithTag<TitleManager>("Title");
  screenManager = engine().FindComponentWithTag<ScreenManager>("ScreenManager");
}

void StartButton::OnClicked() {
  SoundManager::Play("button");
  if (DataManager::Instance()->LoadGameStarted()) {
    titleManager->ShowResetDialog();
    // Nothing is wiped yet; that waits for ResetYesButton, and closing the dialog keeps the
    // progress.
    return;
  }
  // Saved before the game opens, so the next tap on start finds the mark and asks about a reset.
  DataManager::Instance()->SaveGameStarted(true);
  screenManager->ShowGame();
}

void ContinueButton::Awake() {
  screenManager = engine().FindComponentWithTag<ScreenManager>("ScreenManager");
}

void ContinueButton::OnClicked() {
  SoundManager::Play("button");
  screenManager->ShowGame();
}

void ResetYesButton::Awake() {
  screenManager = engine().FindComponentWithTag<ScreenManager>("ScreenManager");
}

void ResetYesButton::OnClicked() {
  SoundManager::Play("button");
  // Wiped first so the game screen opens on the cleared lists. The started mark is not among them,
  // so start will ask again next time.
  DataManager::Instance()->ResetData();
  screenManager->ShowGame();
}

void ResetCloseButton::Awake() {
  titleManager = engine().FindComponentWithTag<TitleManager>("Title");
}

void ResetCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  titleManager->HideResetDialog();
}

void LanguageButton::Awake() {
  textManager = engine().FindComponentWithTag<EscapeTextManager>("TextManager");
}

void LanguageButton::OnClicked() {
  SoundManager::Play("button");
  // The language goes over as its enumerator name, and ahead of the fade so that the reloaded
  // scene finds the new texts.
  textManager->SetLanguage(engine::EnumName(language));
  if (ScreenFader::Exists()) {
    ScreenFader::Instance()->FadeOut(
        ScreenFader::OnCompleteFade::Of<&LanguageButton::OnFadeOutComplete>(this));
  } else {
    OnFadeOutComplete();
  }
}

// Reloading the active index keeps the player on the same scene.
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
