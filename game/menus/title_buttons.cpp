// The title's start and continue buttons and the reset dialog's buttons.
#include "game/menus/title_buttons.h"

#include "engine/core/engine.h"
#include "game/progress/data_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/title_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {
void StartButton::Awake() {
  titleManager = engine().FindComponentWithTag<TitleManager>("Title");
  screenManager = engine().FindComponentWithTag<ScreenManager>("ScreenManager");
}

void StartButton::OnClicked() {
  SoundManager::Play("button");
  if (DataManager::Instance()->LoadGameStarted()) {
    titleManager->ShowResetDialog();
    return;
  }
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

}  // namespace escape
