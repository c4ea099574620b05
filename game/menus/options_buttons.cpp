// The option buttons side by side: the options dialog, the sound switch, help, the review
// prompt and the home button.
#include "game/menus/options_buttons.h"

#include <string>

#include "engine/audio/audio_manager.h"
#include "engine/core/callback_list.h"
#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/consent.h"
#include "engine/services/url_opener.h"
#include "game/progress/data_manager.h"
#include "game/services/ad_manager.h"
#include "game/services/store_pages.h"
#include "game/shell/game_manager.h"
#include "game/shell/screen_manager.h"
#include "game/shell/title_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Connects the option buttons to the managers that carry out their work. Buttons look up what they
// need in Awake, and Start then applies state that depends on services or saved data. Most taps
// play a sound and make one call, while the sound switch also writes its setting and the home
// button waits for an ad callback. The singletons used here must exist before the first tap.
void OptionsOpenButton::Awake() {
  engine::GameObject* title = engine().FindWithTag("Title");
  titleManager = title ? title->GetComponent<TitleManager>() : nullptr;
}

void OptionsOpenButton::Start() {
  const auto* consent = engine().System<engine::services::ConsentService>();
  // A missing consent service counts as "rules do not apply", so the button is hidden in that case
  // too.
  gameObject()->SetActive(consent && consent->RulesApply());
}

void OptionsOpenButton::OnClicked() {
  SoundManager::Play("button");
  if (TitleManager* title = titleManager.Get()) title->ShowOptionDialog();
}

void OptionsCloseButton::OnClicked() {
  SoundManager::Play("cancel");
  if (engine::GameObject* dialog = optionDialog.Get()) dialog->SetActive(false);
}

void SoundButton::Awake() { buttonImage = GetComponent<engine::Image>(); }

// Goes through the same method as a tap, so a sound setting saved as off mutes the audio from the
// start of the scene.
void SoundButton::Start() { changeSoundSettings(DataManager::Instance()->LoadSoundSetting()); }

void SoundButton::OnClicked() {
  SoundManager::Play("button");
  // The stored value means "off", so negating it gives the new state: a stored false (sound on)
  // becomes true, which is saved, shows disableSprite and mutes.
  const bool off = !DataManager::Instance()->LoadSoundSetting();
  DataManager::Instance()->SaveSoundSetting(off);
  changeSoundSettings(off);
}

void SoundButton::changeSoundSettings(bool isSoundOff) {
  // Picture and audio are guarded separately, so a missing image does not keep the mute from being
  // applied.
  if (engine::Image* image = buttonImage.Get()) {
    image->sprite = isSoundOff ? disableSprite : enableSprite;
  }
  if (auto* audio = engine().System<engine::AudioManager>()) audio->SetMuted(isSoundOff);
}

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
  // Kept in a local because the log line names the same page when no opener is registered.
  const std::string page = StoreDetailsPage();
  if (auto* opener = engine().System<engine::services::UrlOpener>()) {
    opener->Open(page);
  } else {
    engine::Log::Error("No address opener in this build: " + page);
  }
}

void HomeButton::Awake() {
  engine::GameObject* object = engine().FindWithTag("ScreenManager");
  screenManager = object ? object->GetComponent<ScreenManager>() : nullptr;
}

void HomeButton::OnClicked() {
  SoundManager::Play("button");
  AdManager* ads = AdManager::Instance();
  // Must come before ShowInterstitial: without an ad the completion can arrive during that call,
  // and a later subscription would miss it.
  ads->OnCompleteInterstitial.Add(engine::Callback<>::Of<&HomeButton::onComplete>(this));
  ads->ShowInterstitial();
}

void HomeButton::onComplete() {
  if (ScreenManager* screens = screenManager.Get()) screens->ShowTitle();
  // Each tap adds one entry and each run takes one away, so none is left behind to fire on a later
  // interstitial.
  AdManager::Instance()->OnCompleteInterstitial.Remove(
      engine::Callback<>::Of<&HomeButton::onComplete>(this));
}

}  // namespace escape
