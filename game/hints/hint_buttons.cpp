// The hint flow's buttons.
#include "game/hints/hint_buttons.h"

#include "engine/core/callback_list.h"
#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "game/hints/hint_dialog.h"
#include "game/services/ad_manager.h"
#include "game/shell/game_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// --- HintButton ------------------------------------------------------------------------------

void HintButton::Awake() { hintImage = GetComponent<engine::Image>(); }

void HintButton::Start() { setDisplay(); }

void HintButton::setDisplay() {
  if (engine::Image* image = hintImage.Get()) image->enabled = true;
}

void HintButton::OnClicked() {
  SoundManager::Play("button");
  // The dialog needs no preparation here, because HintDialog::OnEnable puts it back on the
  // confirmation page at each opening.
  GameManager::Instance()->ShowHintDialog();
}

void HintButton::SetEnabled(bool enabled) {
  // Does nothing when the object carries no Button.
  if (auto* button = GetComponent<engine::Button>()) button->interactable = enabled;
}

// --- HintYesButton ---------------------------------------------------------------------------

void HintYesButton::OnClicked() {
  SoundManager::Play("button");
  AdManager* ads = AdManager::Instance();
  // Added before the video is requested, so an outcome reported during that call still reaches
  // onComplete.
  ads->OnCompleteReward.Add(engine::Callback<bool>::Of<&HintYesButton::onComplete>(this));
  ads->ShowRewardBasedVideo();
}

void HintYesButton::onComplete(bool rewarded) {
  if (HintDialog* dialog = hintDialog.Get()) {
    if (rewarded) {
      dialog->ShowHint();
    } else {
      dialog->ShowError();
    }
  }
  // Stands outside the dialog test, so the callback is taken off even when the link is empty. The
  // value passed is built from the same method and object as the one OnClicked added.
  AdManager::Instance()->OnCompleteReward.Remove(
      engine::Callback<bool>::Of<&HintYesButton::onComplete>(this));
}

// --- HintNoButton, HintAnswerButton ----------------------------------------------------------

void HintNoButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance()->HideHintDialog();
}

void HintAnswerButton::OnClicked() {
  SoundManager::Play("button");
  // The text is already in place from HintDialog::ShowHint; the tap only makes its object visible,
  // and the next opening hides it again.
  if (engine::TextLabel* label = answerText.Get()) label->gameObject()->SetActive(true);
}

}  // namespace escape
