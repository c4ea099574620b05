// The title's start and continue buttons and the reset dialog's yes and close buttons.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace escape {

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

}  // namespace escape
