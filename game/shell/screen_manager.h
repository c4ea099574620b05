// Switches a stage scene between its title and its game screen.
#pragma once

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace escape {

class GameManager;
class TitleManager;

// On the object tagged "ScreenManager"; finds the TitleManager ("Title") and the GameManager
// ("Game") at creation and shows the title before the first frame.
class ScreenManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "ScreenManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Tap("ShowTitle", &Self::ShowTitle);
    t.Tap("ShowGame", &Self::ShowGame);
  }

  engine::Link<TitleManager> titleManager;
  engine::Link<GameManager> gameManager;

  // titleManager->ShowTitle(), then gameManager->HideGame().
  void ShowTitle();
  // titleManager->HideTitle(), then gameManager->ShowGame().
  void ShowGame();
  // The back key's way to the title, run when its interstitial opens (at once without one):
  // ShowTitle, then removes one copy of itself from AdManager::OnCompleteInterstitial.
  void onComplete();

 protected:
  void Awake() override;
  void Start() override;
  // The back key (Android only), in the frame it goes down: quits on the title, also with a title
  // dialog open; during the game adds onComplete to AdManager::OnCompleteInterstitial and asks
  // for the interstitial.
  void Update() override;
};

}  // namespace escape
