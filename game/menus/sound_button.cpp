// The sound switch.
#include "game/menus/sound_button.h"

#include "engine/audio/audio_manager.h"
#include "engine/core/engine.h"
#include "game/progress/data_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Keeps the saved sound setting, the button's picture and the audio mute in step. Start and
// OnClicked both end in changeSoundSettings, which applies a value but does not save it.
void SoundButton::Awake() { buttonImage = GetComponent<engine::Image>(); }

void SoundButton::Start() { changeSoundSettings(DataManager::Instance()->LoadSoundSetting()); }

void SoundButton::OnClicked() {
  SoundManager::Play("button");
  // True means off: a stored false turns into true, which then mutes.
  const bool off = !DataManager::Instance()->LoadSoundSetting();
  DataManager::Instance()->SaveSoundSetting(off);
  changeSoundSettings(off);
}

void SoundButton::changeSoundSettings(bool isSoundOff) {
  if (engine::Image* image = buttonImage.Get()) {
    image->sprite = isSoundOff ? disableSprite : enableSprite;
  }
  if (auto* audio = engine().System<engine::AudioManager>()) audio->SetMuted(isSoundOff);
}

}  // namespace escape
