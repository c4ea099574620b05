// The full-screen fade cover.
#include "game/shell/screen_fader.h"

#include "engine/core/engine.h"
#include "engine/tween/tween_system.h"

namespace escape {
namespace {

// What a fade does when its tween completes. A plain struct, so the tween's completion function
// captures values only: the links read as unset if the fader went away meanwhile.
struct FadeEnd {
  ScreenFader::OnCompleteFade callback;
  engine::Link<engine::Image> cover;
  void operator()() const {
    callback();
    if (engine::Image* image = cover.Get()) image->raycastTarget = false;
  }
};

}  // namespace

void ScreenFader::FadeIn(OnCompleteFade endCallback) { Fade(0, endCallback); }

void ScreenFader::FadeOut(OnCompleteFade endCallback) { Fade(1, endCallback); }

void ScreenFader::Fade(float target, OnCompleteFade endCallback) {
  if (engine::Image* cover = background.Get()) cover->raycastTarget = true;
  FadeEnd end{endCallback, background};
  engine::TweenSystem* tweens = engine().System<engine::TweenSystem>();
  engine::CanvasGroup* group = canvasGroup.Get();
  if (!tweens || !group) {
    // Nothing to animate with: land on the target at once.
    if (group) group->alpha = target;
    end();
    return;
  }
  tweens->FadeCanvasGroup(group, target, duration, end);
}

}  // namespace escape
