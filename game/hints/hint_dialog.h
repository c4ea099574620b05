// The hint dialog: a confirmation page (watch a video?) and a hint page with an optional answer.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/text_label.h"

namespace escape {

class EscapeTextManager;
class OriginalManager;

// On the hint dialog object of the game screen (GameManager shows and hides it). It keeps no
// state between openings: every opening starts on the confirmation page with the answer hidden,
// and every hint is read from saved progress when the reward arrives.
class HintDialog : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HintDialog";
  // Where the close control stands on the hint page: beside the answer button, or alone.
  static constexpr float kCloseXBesideAnswer = 180;
  static constexpr float kCloseXAlone = 0;
  // The common text shown when no video could be watched.
  static constexpr int32_t kErrorTextId = 18;

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("confirmHintUI", &Self::confirmHintUI).Required();
    t.Field("hintUI", &Self::hintUI).Required();
    t.Field("hintText", &Self::hintText).Required();
    t.Field("answerText", &Self::answerText).Required();
    t.Field("answerButton", &Self::answerButton).Required();
    t.Field("closeButton", &Self::closeButton).Required();
  }

  engine::Link<engine::GameObject> confirmHintUI;  // asks whether to watch a video
  engine::Link<engine::GameObject> hintUI;         // the hint page
  engine::Link<engine::TextLabel> hintText;        // the hint, or the error text
  engine::Link<engine::TextLabel> answerText;      // the answer; its object starts hidden
  engine::Link<engine::GameObject> answerButton;   // reveals the answer
  engine::Link<engine::GameObject> closeButton;    // moved sideways to make room for the answer
  engine::Link<OriginalManager> originalManager;   // found at creation by the tag "Original"
  engine::Link<EscapeTextManager> textManager;     // found at creation by the tag "TextManager"

  // Fills the hint page from the stage's showHintMessage(): the hint, and the answer button when
  // the answer text is not empty. A stage without settings, or an empty answer list, shows the
  // error page instead.
  void ShowHint();
  // Hides the confirmation page and shows the hint page.
  void showHintUI();
  // The hint page with the error text (18), no answer button, the close control alone.
  void ShowError();

 protected:
  void Awake() override;
  // Each opening: the confirmation page, the hint page hidden, the answer hidden.
  void OnEnable() override;

 private:
  void PlaceCloseButton(float x);
};

}  // namespace escape
