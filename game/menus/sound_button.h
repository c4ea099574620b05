// The sound switch: the stage's saved sound setting, its picture and muting every sound.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"

namespace escape {

// The setting is the stage's saved "sound_setting" (true = sound off), so each stage keeps its
// own and a progress reset leaves it alone. Before the first frame the saved setting takes
// effect. A tap plays "button" while the old setting still holds, then flips, saves and applies
// the setting, so the saved value, the picture and the audio always agree.
class SoundButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SoundButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("enableSprite", &Self::enableSprite);
    t.Field("disableSprite", &Self::disableSprite);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::SpriteRef enableSprite;           // shown while sound plays
  engine::SpriteRef disableSprite;          // shown while sound is off
  engine::Link<engine::Image> buttonImage;  // the image on the same object, found at creation

  void OnClicked();
  // The picture for the setting, then every sound muted (off) or unmuted.
  void changeSoundSettings(bool isSoundOff);

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace escape
