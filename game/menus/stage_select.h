// The stage-select screen: its fade-in and one button per stage with the stage's cleared mark.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace escape {

// Fades the screen in before the first frame when a fader exists.
class StageSelectManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "StageSelectManager";

  template <class Self, class B>
  static void Describe(B&) {}

 protected:
  void Start() override;
};

// Before the first frame shows the stage's cleared mark: the bool in "Collection" keyed by the
// text `titleText` shows at that moment, so it matches only when the label reads the stage's
// gameTitle exactly. A tap plays "button", fades out (when a fader exists) and loads sceneIndex.
class StageSelectButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "StageSelectButton";
  static constexpr const char* kCollectionFile = "Collection";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("sceneIndex", &Self::sceneIndex).Required();
    t.Field("titleText", &Self::titleText);
    t.Field("checkOnSprite", &Self::checkOnSprite);
    t.Field("checkOffSprite", &Self::checkOffSprite);
    t.Field("clearImage", &Self::clearImage);
    t.Tap("OnClicked", &Self::OnClicked);
  }

  int sceneIndex = 0;
  engine::Link<engine::TextLabel> titleText;  // unset: no mark
  engine::SpriteRef checkOnSprite;            // cleared
  engine::SpriteRef checkOffSprite;           // not yet cleared
  engine::Link<engine::Image> clearImage;     // unset: the mark is read, not shown

  void OnClicked();
  void OnEndCallback();

 protected:
  void Start() override;
};

}  // namespace escape
