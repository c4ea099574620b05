// The notice that progress could not be saved.
#include "game/shell/save_failure_notice.h"

#include "engine/ui/image.h"
#include "game/localization/text_manager.h"

namespace escape {
namespace {

// Just below the top bar (which ends at y 130), over the top of the views and clear of every
// control: the arrows sit at the views' sides and bottom.
constexpr engine::Vec2 kPosition{0, -458};
constexpr engine::Vec2 kSize{600, 72};
constexpr engine::Color kBackdrop{0.08f, 0.08f, 0.1f, 0.86f};
constexpr engine::Color kInk{1, 0.93f, 0.82f, 1};
constexpr const char* kFallback = "Progress could not be saved";

}  // namespace

// Builds a root holding the component and a child panel holding backdrop and label. Only the panel
// is switched on and off, so hiding the notice leaves the component itself active.
SaveFailureNotice* SaveFailureNotice::AddTo(engine::Engine& engine,
                                            engine::GameObject* gameScreen) {
  engine::GameObject* root = engine.CreateObject(kObjectName, gameScreen);
  // Without a game screen to measure, the root takes a fixed 720 by 1280.
  root->Rect().size = gameScreen ? gameScreen->Rect().size : engine::Vec2{720, 1280};
  engine::GameObject* panel = engine.CreateObject("Panel", root);
  panel->Rect().position = kPosition;
  panel->Rect().size = kSize;
  auto* backdrop = panel->AddComponent<engine::Image>();
  backdrop->color = kBackdrop;
  backdrop->raycastTarget = false;  // never in the way of a tap
  engine::GameObject* text = engine.CreateObject("Label", panel);
  // 600 - 32 = 568 wide, which keeps the text off the panel's edges.
  text->Rect().size = {kSize.x - 32, kSize.y};
  auto* label = text->AddComponent<engine::TextLabel>();
  label->fontSize = 28;
  label->color = kInk;
  panel->SetActive(false);

  auto* notice = root->AddComponent<SaveFailureNotice>();
  notice->panel_ = panel;
  notice->label_ = label;
  return notice;
}

void SaveFailureNotice::Awake() {
  if (auto* store = engine().System<engine::KeyValueStore>()) {
    store->saveFailed.Add(
        engine::Callback<const engine::SaveFailure&>::Of<&SaveFailureNotice::SaveFailed>(this));
  }
}

void SaveFailureNotice::OnDestroy() {
  if (auto* store = engine().System<engine::KeyValueStore>()) {
    // Built from the same method and object as in Awake, so it matches the entry added there.
    store->saveFailed.Remove(
        engine::Callback<const engine::SaveFailure&>::Of<&SaveFailureNotice::SaveFailed>(this));
  }
}

void SaveFailureNotice::SaveFailed(const engine::SaveFailure&) { Show(); }

bool SaveFailureNotice::Showing() const { return panel_ && panel_->ActiveSelf(); }

void SaveFailureNotice::Show() {
  if (engine::TextLabel* label = label_.Get()) {
    // Looked up at every showing and not once at creation; an empty result falls back to the
    // built-in English text.
    std::string text = TextManager::Get(kTextId);
    label->text = text.empty() ? kFallback : text;
  }
  if (engine::GameObject* panel = panel_.Get()) panel->SetActive(true);
  // Set, not added to: another failure while the panel is up restarts the full time.
  remaining_ = kShownSeconds;
}

void SaveFailureNotice::Update() {
  if (!Showing()) return;
  remaining_ -= engine().DeltaTime();
  // Showing() has already tested the link in this call, so panel_ is not null here.
  if (remaining_ <= 0) panel_->SetActive(false);
}

}  // namespace escape
