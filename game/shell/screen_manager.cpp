// Switches a stage scene between its title and its game screen.
#include "game/shell/screen_manager.h"

#include "engine/core/callback_list.h"
#include "engine/core/engine.h"
#include "game/services/ad_manager.h"
#include "game/shell/game_manager.h"
#include "game/shell/title_manager.h"

namespace escape {
// Finds both screens by tag, once, before Start; ShowTitle and ShowGame then use the two links
// without looking them up again.
void ScreenManager::Awake() {
  titleManager = engine().FindComponentWithTag<TitleManager>("Title");
  gameManager = engine().FindComponentWithTag<GameManager>("Game");
}

void ScreenManager::Start() { ShowTitle(); }

void ScreenManager::ShowTitle() {
  titleManager->ShowTitle();
  gameManager->HideGame();
}

void ScreenManager::ShowGame() {
  titleManager->HideTitle();
  gameManager->ShowGame();
}

void ScreenManager::Update() {
  // Only Android phones have a back key.
  if (engine().Profile().platform != engine::PlatformKind::Android) return;
  if (!engine().BackKeyDown()) return;
  // The title is tested before the game, so a press quits if both screens are active and does
  // nothing if neither is.
  if (titleManager && titleManager->IsTitleActive()) {
    engine().Quit();
  } else if (gameManager && gameManager->IsGameActive()) {
    AdManager* ads = AdManager::Instance();
    // Added before the request because onComplete can run inside ShowInterstitial; added
    // afterwards, it would miss that call and the game would stay on screen.
    ads->OnCompleteInterstitial.Add(engine::Callback<>::Of<&ScreenManager::onComplete>(this));
    ads->ShowInterstitial();
  }
}

void ScreenManager::onComplete() {
  ShowTitle();
  // A callback built from the same method and object matches the one Update added; left in the
  // list, it would run again at the next completion.
  AdManager::Instance()->OnCompleteInterstitial.Remove(
      engine::Callback<>::Of<&ScreenManager::onComplete>(this));
}

}  // namespace escape
