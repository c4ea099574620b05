// Open and close buttons for the services' plain dialogs.
#include "game/services/dialog_buttons.h"

#include "game/sound/sound_manager.h"

namespace escape {

void DialogOpenButton::OnClicked() {
  SoundManager::Play("button");
  if (engine::GameObject* d = dialog.Get()) d->SetActive(true);
}

void DialogCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  if (engine::GameObject* d = dialog.Get()) d->SetActive(false);
}

}  // namespace escape
