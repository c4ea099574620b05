// A per-letter entrance for a text label.
#include "engine/ui/text_animation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/engine.h"

namespace engine {

int CountLetters(const std::string& text) {
  int count = 0;
  for (unsigned char c : text) {
    bool continuation = (c & 0xC0) == 0x80;
    if (!continuation && c != '\n') ++count;
  }
  return count;
}

void TextAnimation::Awake() { label_ = GetComponent<TextLabel>(); }

void TextAnimation::OnEnable() {
  if (playOnEnable) Play();
}

void TextAnimation::Play() { Play(delay); }

// Nothing shows until the next frame's Update measures the text: a label filled in by its own
// Start (a localized label shown for the first time) has its text by then.
void TextAnimation::Play(float withDelay) {
  playing_ = true;
  elapsed_ = 0;
  startDelay_ = std::max(0.0f, withDelay);
  if (TextLabel* label = label_.Get()) {
    label->visibleLetters = 0;
    label->letterOffsetY = riseDistance;
  }
}

void TextAnimation::Update() {
  if (!playing_) return;
  elapsed_ += engine().DeltaTime();
  Apply();
}

void TextAnimation::Apply() {
  TextLabel* label = label_.Get();
  if (!label) {
    playing_ = false;
    return;
  }
  int total = CountLetters(label->text);
  double t = elapsed_ - startDelay_;
  double interval = std::max(1e-3, static_cast<double>(letterInterval));
  // Letter k (0-based) appears at k * interval and settles one interval later.
  double shown = t < 0 ? 0 : std::floor(t / interval) + 1;
  if (shown > total || (total == 0 && t >= 0)) {
    label->visibleLetters = -1;
    label->letterOffsetY = 0;
    playing_ = false;
    return;
  }
  double sinceNewest = t < 0 ? 0 : t - (shown - 1) * interval;
  label->visibleLetters = static_cast<int>(shown);
  label->letterOffsetY = static_cast<float>(riseDistance * (1.0 - sinceNewest / interval));
}

}  // namespace engine
