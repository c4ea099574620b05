// The loading scene's start-up.
#include "game/services/loading_scene_manager.h"

#include <algorithm>
#include <memory>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "engine/services/consent.h"
#include "game/services/ad_manager.h"
#include "game/services/consent_ids.h"
#include "game/services/escape_game_utils_consent.h"

namespace escape {

using engine::services::ConsentService;
using engine::services::ConsentState;

void LoadingSceneManager::Awake() {
  if (engine::GameObject* fill = progressFill.Get()) {
    fullWidth_ = fill->Rect().size.x;
    leftEdge_ = fill->Rect().position.x - fullWidth_ / 2;
  }
  ShowProgress(0);
}

void LoadingSceneManager::Start() { StartRoutine(ShowGDPRConsentDialogAndWait()); }

engine::Routine LoadingSceneManager::ShowGDPRConsentDialogAndWait() {
  // 1. The question, once per install where the rules apply.
  const ConsentService* consent = engine().System<ConsentService>();
  if (consent && consent->RulesApply() && consent->State(kConsentId) == ConsentState::Unknown) {
    co_await EscapeGameUtils::ShowGDPRConsentDialogAndWait();
  }

  // 2. The ads, now that the answer is known.
  AdManager::Instance()->InitializeAds();

  // 3. The main scene; it replaces this one at the end of the frame it is done in.
  std::shared_ptr<engine::SceneLoadOperation> operation = engine().LoadSceneAsync(sceneIndex);
  const engine::SceneLoadOperation* loading = operation.get();
  while (!loading->IsDone()) {
    ShowProgress(loading->Progress());
    co_await engine::NextFrame{};
  }
  ShowProgress(loading->Progress());
  if (!loading->Succeeded()) {
    engine::Log::Error("Loading scene: scene " + std::to_string(sceneIndex) +
                       " could not be loaded");
  }
}

void LoadingSceneManager::ShowProgress(float progress) {
  engine::GameObject* fill = progressFill.Get();
  if (!fill) return;
  const float width = fullWidth_ * std::clamp(progress, 0.0f, 1.0f);
  fill->Rect().size.x = width;
  fill->Rect().position.x = leftEdge_ + width / 2;
}

}  // namespace escape
