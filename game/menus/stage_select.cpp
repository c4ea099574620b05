// The stage-select screen.
#include "game/menus/stage_select.h"

#include "engine/core/engine.h"
#include "game/progress/save_store.h"
#include "game/shell/screen_fader.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Fades the stage list in, marks cleared stages and loads the one tapped. Each button reads its
// mark once in Start and leaves the screen through OnEndCallback, with or without a fader.
void StageSelectManager::Start() {
  if (ScreenFader::Exists()) ScreenFader::Instance()->FadeIn();
}

void StageSelectButton::Start() {
  engine::TextLabel* label = titleText.Get();
  if (!label) return;
  // A title with no entry falls back to false and gets the unchecked sprite.
  bool cleared = SaveStore::Load(label->text, kCollectionFile, false);
  if (engine::Image* image = clearImage.Get())
    image->sprite = cleared ? checkOnSprite : checkOffSprite;
}

void StageSelectButton::OnClicked() {
  SoundManager::Play("button");
  if (ScreenFader::Exists()) {
    ScreenFader::Instance()->FadeOut(
        ScreenFader::OnCompleteFade::Of<&StageSelectButton::OnEndCallback>(this));
  } else {
    OnEndCallback();
  }
}

void StageSelectButton::OnEndCallback() { engine().LoadScene(sceneIndex); }

}  // namespace escape
