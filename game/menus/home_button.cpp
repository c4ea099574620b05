// The game screen's home button.
#include "game/menus/home_button.h"

#include "engine/core/callback_list.h"
#include "engine/core/engine.h"
#include "game/services/ad_manager.h"
#include "game/shell/screen_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Sends the player back to the title by way of an interstitial. Awake finds the screen manager by
// tag, a tap subscribes to the ad's completion event, and the callback switches screens and
// unsubscribes.
void HomeButton::Awake() {
  engine::GameObject* object = engine().FindWithTag("ScreenManager");
  screenManager = object ? object->GetComponent<ScreenManager>() : nullptr;
}

void HomeButton::OnClicked() {
  SoundManager::Play("button");
  AdManager* ads = AdManager::Instance();
  // Subscribed before the request, since completion may come at once when there is no ad.
  ads->OnCompleteInterstitial.Add(engine::Callback<>::Of<&HomeButton::onComplete>(this));
  ads->ShowInterstitial();
}

void HomeButton::onComplete() {
  if (ScreenManager* screens = screenManager.Get()) screens->ShowTitle();
  AdManager::Instance()->OnCompleteInterstitial.Remove(
      engine::Callback<>::Of<&HomeButton::onComplete>(this));
}

}  // namespace escape
