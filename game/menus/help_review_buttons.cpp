// The help dialog's and the review prompt's buttons.
#include "game/menus/help_review_buttons.h"

#include <string>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/url_opener.h"
#include "game/services/store_pages.h"
#include "game/shell/game_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Turns each tap into a sound followed by one action. Four of the buttons pass the request to the
// GameManager singleton, which must exist by the time of a tap; the fifth hands the store page to
// the engine's address opener.
void HelpOpenButton::OnClicked() {
  SoundManager::Play("button");
  GameManager::Instance()->ShowHelpDialog();
}

void HelpCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  GameManager::Instance()->HideHelpDialog();
}

void ReviewButton::Clicked() {
  SoundManager::Play("button");
  GameManager::Instance()->ShowReviewDialog();
}

void ReviewNoButton::Clicked() {
  SoundManager::Play("cancel");
  GameManager::Instance()->HideReviewDialog();
}

void ReviewYesButton::Clicked() {
  SoundManager::Play("button");
  // Built before the opener is looked up because both branches need it, one to open and one to
  // log.
  const std::string page = StoreDetailsPage();
  if (auto* opener = engine().System<engine::services::UrlOpener>()) {
    opener->Open(page);
  } else {
    engine::Log::Error("No address opener in this build: " + page);
  }
}

}  // namespace escape
