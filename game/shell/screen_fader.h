// The full-screen cover that fades in and out around scene changes and blocks taps meanwhile.
#pragma once

#include "engine/core/callback_list.h"
#include "engine/core/lifetime.h"
#include "engine/core/singleton.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"

namespace escape {

// Survives scene loads (dontDestroyObject true); a copy that a newly loaded scene brings removes
// its own object at creation. Callers ask ScreenFader::Exists() first and never create one
// through Instance().
class ScreenFader : public engine::SingletonComponent<ScreenFader> {
 public:
  static constexpr std::string_view kTypeName = "ScreenFader";
  static constexpr int kExecutionOrder = -100;

  // Called once when a fade has completed; a callback whose target is gone is skipped.
  using OnCompleteFade = engine::Callback<>;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("canvasGroup", &Self::canvasGroup).Required();
    t.Field("background", &Self::background).Required();
    t.Field("duration", &Self::duration);
  }

  engine::Link<engine::CanvasGroup> canvasGroup;  // opacity 1 hides the screen, 0 shows it
  engine::Link<engine::Image> background;         // catches every tap while a fade runs
  float duration = 0.5f;                          // seconds per fade

  // Both return at once. The background catches taps from the call until after the callback,
  // which runs when the opacity has reached its target (0 for FadeIn, 1 for FadeOut). A running
  // fade is not stopped by a new one. Without a tween system the fade completes at once.
  void FadeIn(OnCompleteFade endCallback = {});
  void FadeOut(OnCompleteFade endCallback = {});

 private:
  void Fade(float target, OnCompleteFade endCallback);
};

}  // namespace escape
