// The title's start and continue buttons and the reset dialog's buttons.
#include "game/menus/title_buttons.h"

#include "engine/core/engine.h"
#include "game/progress/data_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/sound_manager.h"
#include "game/shell/title_manager.h"

namespace escape {
namespace {

template <class T>
T* FindTagged(engine::Engine& engine, std::string_view tag) {
  engine::GameObject* object = engine.FindWithTag(tag);
  return object ? object->GetComponent<T>() : nullptr;
}

}  // namespace

void StartButton::Awake() {
  titleManager = FindTagged<TitleManager>(engine(), "Title");
  screenManager = FindTagged<ScreenManager>(engine(), "ScreenManager");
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
  screenManager = FindTagged<ScreenManager>(engine(), "ScreenManager");
}

void ContinueButton::OnClicked() {
  SoundManager::Play("button");
  screenManager->ShowGame();
}

void ResetYesButton::Awake() {
  screenManager = FindTagged<ScreenManager>(engine(), "ScreenManager");
}

void ResetYesButton::OnClicked() {
  SoundManager::Play("button");
  DataManager::Instance()->ResetData();
  screenManager->ShowGame();
}

void ResetCloseButton::Awake() { titleManager = FindTagged<TitleManager>(engine(), "Title"); }

void ResetCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  titleManager->HideResetDialog();
}

}  // namespace escape
