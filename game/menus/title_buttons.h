// The title's buttons side by side: start, continue, the reset dialog's yes and close, and the
// language dialog's.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "game/localization/system_language.h"

namespace escape {

// The title's start and continue buttons and the reset dialog's yes and close buttons.
class ScreenManager;
class TitleManager;

// Plays "button". A stage started before opens the reset dialog; otherwise the started mark is
// saved and the game opens.
class StartButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "StartButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<TitleManager> titleManager;    // found at creation by the tag "Title"
  engine::Link<ScreenManager> screenManager;  // found at creation by the tag "ScreenManager"

  void OnClicked();

 protected:
  void Awake() override;
};

// Plays "button" and opens the game with the saved progress; always available.
class ContinueButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ContinueButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<ScreenManager> screenManager;

  void OnClicked();

 protected:
  void Awake() override;
};

// Plays "button", wipes the stage's items and flags (the started mark and the sound setting
// stay), and opens the game.
class ResetYesButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ResetYesButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<ScreenManager> screenManager;

  void OnClicked();

 protected:
  void Awake() override;
};

// Plays "cancel" and closes the reset dialog; nothing changes.
class ResetCloseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ResetCloseButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<TitleManager> titleManager;

  void OnClicked();

 protected:
  void Awake() override;
};

// The language dialog's buttons: one per offered language, and the dialog's open and close.
class EscapeTextManager;
class TitleManager;

// Picks its language: plays "button", saves the language and loads its tables, then fades out
// (when a fader exists) and loads the current scene again, whose labels read the new texts.
class LanguageButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LanguageButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("language", &Self::language).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  SystemLanguage language = SystemLanguage::English;
  engine::Link<EscapeTextManager> textManager;  // found at creation by the tag "TextManager"

  void OnClicked();
  // Loads the active scene again, by its build index.
  void OnFadeOutComplete();

 protected:
  void Awake() override;
};

// Plays "button", then opens the title's language dialog.
class LanguageOpenButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LanguageOpenButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<TitleManager> titleManager;  // found at creation by the tag "Title"

  void OnClicked();

 protected:
  void Awake() override;
};

// Plays "cancel", then hides the language dialog.
class LanguageCloseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LanguageCloseButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("languageDialog", &Self::languageDialog).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::GameObject> languageDialog;

  void OnClicked();
};

}  // namespace escape
