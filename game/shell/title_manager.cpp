// The title screen of a stage.
#include "game/shell/title_manager.h"

#include "game/shell/screen_fader.h"

namespace escape {
namespace {

// Skips an unset link, so a stage without one of the optional dialogs can still call every show
// and hide method here.
void SetActive(const engine::Link<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}

}  // namespace

void TitleManager::Start() {
  // FadeIn returns at once, so the title below is set up while the cover is still fading.
  if (ScreenFader::Exists()) ScreenFader::Instance()->FadeIn();
  ShowTitle();
}

void TitleManager::ShowTitle() {
  SetActive(title, true);
  HideResetDialog();
  HideOptionDialog();
  HideLanguageDialog();
}

void TitleManager::HideTitle() { SetActive(title, false); }

bool TitleManager::IsTitleActive() const {
  engine::GameObject* root = title.Get();
  // Also false while a parent of the title is inactive; ScreenManager::Update then goes on to test
  // the game.
  return root && root->ActiveInHierarchy();
}

void TitleManager::ShowResetDialog() { SetActive(resetDialog, true); }
void TitleManager::HideResetDialog() { SetActive(resetDialog, false); }
void TitleManager::ShowOptionDialog() { SetActive(optionDialog, true); }
void TitleManager::HideOptionDialog() { SetActive(optionDialog, false); }
void TitleManager::ShowLanguageDialog() { SetActive(languageDialog, true); }
void TitleManager::HideLanguageDialog() { SetActive(languageDialog, false); }

}  // namespace escape
