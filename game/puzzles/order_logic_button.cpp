// One button of an order puzzle: a tap tells the puzzle's view which button was pressed.
#include "game/puzzles/order_logic_button.h"

#include "game/sound/sound_manager.h"

namespace escape {

void OrderLogicButton::OnClicked() {
  SoundManager::Play(clickSound);
  Clicked.Raise(buttonType);
}

}  // namespace escape
