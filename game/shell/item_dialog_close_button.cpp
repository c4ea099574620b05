// The close button of the item inspection dialog.
#include "game/shell/item_dialog_close_button.h"

#include "game/shell/game_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

void ItemDialogCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance()->HideItemDialog();
}

}  // namespace escape
