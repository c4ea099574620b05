// The stage-clear dialog.
#include "game/menus/clear_dialog.h"

#include "engine/core/game_object.h"
#include "engine/ui/text_animation.h"

namespace escape {

// Restarts the linked label's text animation on every enable, and does nothing when the label or
// its animation is absent.
void ClearDialog::OnEnable() {
  engine::TextLabel* label = clearText.Get();
  if (!label) return;
  if (auto* animation = label->GetComponent<engine::TextAnimation>()) animation->Play(0);
}

}  // namespace escape
