// A per-letter entrance for a text label: letters appear one after another, each rising into place.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text_label.h"

namespace engine {

// On a TextLabel's object. Play() restarts the entrance from its first letter, hiding the text
// at once; from the next frame on, after `delay`, one letter appears every `letterInterval`
// seconds, the newest drawn `riseDistance` lower and rising to its place over the interval. When
// every letter shows, the label is left whole (visibleLetters -1, letterOffsetY 0). Frame time
// only; `playOnEnable` restarts it each time the object becomes active.
class TextAnimation : public Component {
 public:
  static constexpr std::string_view kTypeName = "TextAnimation";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("letterInterval", &Self::letterInterval);
    t.Field("riseDistance", &Self::riseDistance);
    t.Field("delay", &Self::delay);
    t.Field("playOnEnable", &Self::playOnEnable);
  }

  float letterInterval = 0.06f;  // seconds between letters
  float riseDistance = 24;       // canvas units the newest letter starts below its place
  float delay = 0;               // seconds before the first letter
  bool playOnEnable = false;

  // Restarts from the first letter, with `delay` (or `withDelay` when given).
  void Play();
  void Play(float withDelay);
  bool IsPlaying() const { return playing_; }

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Apply();

  Link<TextLabel> label_;
  bool playing_ = false;
  double elapsed_ = 0;
  float startDelay_ = 0;
};

// Letters (UTF-8 code points, line breaks not counted) of a text.
int CountLetters(const std::string& text);

}  // namespace engine
