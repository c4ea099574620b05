// The hint flow's buttons: open the dialog, watch the video (yes), decline (no), reveal the answer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"

namespace escape {

class HintDialog;

// On the game screen's hint button. OnClicked plays "button" and opens the hint dialog.
class HintButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HintButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::Image> hintImage;  // the image on the same object, found at creation

  void OnClicked();
  // Whether the button on the same object can be tapped; for the scene, no game code calls it.
  void SetEnabled(bool enabled);

 protected:
  void Awake() override;
  void Start() override;

 private:
  void setDisplay();
};

// On the confirmation page. OnClicked plays "button", adds its onComplete to
// AdManager::OnCompleteReward and asks for the rewarded video. onComplete shows the hint (reward
// earned) or the error page (no video), then removes one copy of itself; a tap after a video
// closed without reward therefore leaves two copies, and the next outcome runs both.
class HintYesButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HintYesButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("hintDialog", &Self::hintDialog).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<HintDialog> hintDialog;

  void OnClicked();
  void onComplete(bool rewarded);
};

// On the confirmation page. OnClicked plays "cancel" and closes the hint dialog.
class HintNoButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HintNoButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  void OnClicked();
};

// On the hint page. OnClicked plays "button" and shows the answer label.
class HintAnswerButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HintAnswerButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("answerText", &Self::answerText).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::TextLabel> answerText;  // the label HintDialog::answerText fills

  void OnClicked();
};

}  // namespace escape
