// A dial of a dial puzzle: each tap advances it to its next position and redraws it.
#include "game/puzzles/logic_base_button.h"

#include "game/sound/sound_manager.h"

namespace escape {

void LogicBaseButton::OnClicked() {
  SoundManager::Play(clickSound);
  currentIndex = currentIndex + 1;
  if (currentIndex >= GetMaxIndex()) currentIndex = 0;
  Show();
}

void LogicBaseButton::ResetInput() {
  currentIndex = 0;
  Show();
}

}  // namespace escape
