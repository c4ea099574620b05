// The title's options button and the options' close button.
#include "game/menus/options_buttons.h"

#include "engine/core/engine.h"
#include "game/shell/title_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

void OptionsOpenButton::Awake() {
  engine::GameObject* title = engine().FindWithTag("Title");
  titleManager = title ? title->GetComponent<TitleManager>() : nullptr;
}

void OptionsOpenButton::Start() { gameObject()->SetActive(false); }

void OptionsOpenButton::OnClicked() {
  SoundManager::Play("button");
  if (TitleManager* title = titleManager.Get()) title->ShowOptionDialog();
}

void OptionsCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  if (engine::GameObject* dialog = optionDialog.Get()) dialog->SetActive(false);
}

}  // namespace escape
