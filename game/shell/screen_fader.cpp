// The full-screen fade cover.
#include "game/shell/screen_fader.h"

namespace escape {

void ScreenFader::FadeIn(OnCompleteFade endCallback) { Fade(0, endCallback); }

void ScreenFader::FadeOut(OnCompleteFade endCallback) { Fade(1, endCallback); }

void ScreenFader::Fade(float target, OnCompleteFade endCallback) {
  if (engine::Image* cover = background.Get()) cover->raycastTarget = true;
  if (engine::CanvasGroup* group = canvasGroup.Get()) group->alpha = target;
  endCallback();
  if (engine::Image* cover = background.Get()) cover->raycastTarget = false;
}

}  // namespace escape
