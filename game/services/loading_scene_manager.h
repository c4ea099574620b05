// The loading scene's start-up: the consent question where it applies, the ads, the main scene.
#pragma once

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"
#include "engine/core/routine.h"

namespace escape {

// Before the first frame it starts ShowGDPRConsentDialogAndWait, which runs three steps in
// order: (1) where the consent rules apply and "GDPR_CONSENT" was never answered, the consent
// dialog, waited for; (2) AdManager::Instance()->InitializeAds(); (3) the scene `sceneIndex`,
// loaded asynchronously, which replaces the loading scene. So the ads SDK never starts before the
// question is answered. While the scene loads, `progressFill` (optional) grows from the left
// edge of its configured rect to its full width.
class LoadingSceneManager : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LoadingSceneManager";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("sceneIndex", &Self::sceneIndex);
    t.Field("progressFill", &Self::progressFill);
  }

  int sceneIndex = 1;  // build index of the scene to load
  engine::Link<engine::GameObject> progressFill;

  engine::Routine ShowGDPRConsentDialogAndWait();

 protected:
  void Awake() override;
  void Start() override;

 private:
  void ShowProgress(float progress);

  float fullWidth_ = 0;
  float leftEdge_ = 0;
};

}  // namespace escape
