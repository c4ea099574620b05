// The option buttons side by side: the options dialog, the sound switch, help, the review
// prompt and the home button.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/ui/image.h"

namespace escape {

// The title's options button and the options' close button.
class TitleManager;

// Before the first frame it shows its own object exactly where the consent rules apply, and
// hides it elsewhere. The options dialog holds the ads settings, which reopen the consent
// question: where the player had to answer it, the answer must stay as easy to change as it was
// to give. Elsewhere the dialog would offer nothing. OnClicked plays "button" and opens the
// options dialog.
class OptionsOpenButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OptionsOpenButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<TitleManager> titleManager;  // found at creation by the tag "Title"

  void OnClicked();

 protected:
  void Awake() override;
  void Start() override;
};

// OnClicked plays "cancel" and hides `optionDialog`.
class OptionsCloseButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "OptionsCloseButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("optionDialog", &Self::optionDialog).Required();
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<engine::GameObject> optionDialog;

  void OnClicked();
};

// The sound switch: the stage's saved sound setting, its picture and muting every sound.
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

// The game screen's help dialog buttons and the review prompt's buttons.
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

// The game screen's home button: back to the title through an interstitial ad.
class ScreenManager;

// OnClicked plays "button", adds onComplete to AdManager::OnCompleteInterstitial and asks for
// the interstitial. onComplete shows the title (as the ad opens, or at once without one) and
// removes one copy of itself; two taps before the ad opens run it twice with the same result.
class HomeButton : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "HomeButton";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("OnClicked", &Self::OnClicked);
  }

  engine::Link<ScreenManager> screenManager;  // found at creation by the tag "ScreenManager"

  void OnClicked();
  void onComplete();

 protected:
  void Awake() override;
};

}  // namespace escape
