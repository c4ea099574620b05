// The game screen's home button: back to the title through an interstitial ad.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace escape {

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
