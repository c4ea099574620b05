// The game screen's help dialog buttons and the review prompt's buttons.
#pragma once

#include "engine/core/component.h"

namespace escape {

// Plays "button" and opens the help dialog.
class HelpOpenButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HelpOpenButton";
  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }
  void OnClicked();
};

// Plays "cancel" and closes the help dialog.
class HelpCloseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HelpCloseButton";
  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }
  void OnClicked();
};

// Plays "button" and opens the review dialog.
class ReviewButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ReviewButton";
  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("Clicked", &Self::Clicked);
  }
  void Clicked();
};

// Plays "cancel" and closes the review dialog.
class ReviewNoButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ReviewNoButton";
  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("Clicked", &Self::Clicked);
  }
  void Clicked();
};

// Plays "button" and opens the store's details page of this game
// ("market://details?id=<package>"); the review dialog stays open and the game where it was.
class ReviewYesButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ReviewYesButton";
  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("Clicked", &Self::Clicked);
  }
  void Clicked();
};

}  // namespace escape
