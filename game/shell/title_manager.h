// The title screen of a stage and its reset, options and language dialogs.
#pragma once

#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace escape {

// On the object tagged "Title". Before the first frame it fades in (when a fader exists) and
// shows the title.
class TitleManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "TitleManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("title", &Self::title).Required();
    t.Field("resetDialog", &Self::resetDialog);
    t.Field("optionDialog", &Self::optionDialog);
    t.Field("languageDialog", &Self::languageDialog);
    t.Tap("ShowResetDialog", &Self::ShowResetDialog);
    t.Tap("HideResetDialog", &Self::HideResetDialog);
    t.Tap("ShowOptionDialog", &Self::ShowOptionDialog);
    t.Tap("HideOptionDialog", &Self::HideOptionDialog);
    t.Tap("ShowLanguageDialog", &Self::ShowLanguageDialog);
    t.Tap("HideLanguageDialog", &Self::HideLanguageDialog);
  }

  engine::Link<engine::GameObject> title;  // the title screen's root
  engine::Link<engine::GameObject> resetDialog;
  engine::Link<engine::GameObject> optionDialog;
  engine::Link<engine::GameObject> languageDialog;

  // Activates the title, then hides the reset, options and language dialogs, in this order.
  void ShowTitle();
  // Deactivates the title; the dialogs are left as they are.
  void HideTitle();
  bool IsTitleActive() const;
  void ShowResetDialog();
  void HideResetDialog();
  void ShowOptionDialog();
  void HideOptionDialog();
  void ShowLanguageDialog();
  void HideLanguageDialog();

 protected:
  void Start() override;
};

}  // namespace escape
