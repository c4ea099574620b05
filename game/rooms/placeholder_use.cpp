// Placeholder use for the shell's stand-in views.
#include "game/rooms/placeholder_use.h"

#include "engine/core/engine.h"
#include "game/items/item_manager.h"
#include "game/progress/data_manager.h"
#include "game/progress/save_store.h"
#include "game/shell/game_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Lets the selected item be used once on a view, with the progress flag as the lasting record of
// it. A matching tap updates inventory and flag at once, then a routine plays the frames, redraws
// and, if configured, finishes the stage. Activation redraws from the same flag.
void PlaceholderUse::OnEnable() { Redraw(); }

void PlaceholderUse::Redraw() {
  bool done = DataManager::Instance()->IsClearFlag(flag);
  if (auto* image = GetComponent<engine::Image>())
    image->sprite = done ? afterSprite : beforeSprite;
  if (engine::GameObject* spot = hotspot.Get()) spot->SetActive(!done);
}

void PlaceholderUse::OnClicked() {
  if (ItemManager::Instance()->GetSelectedItem() != item) return;
  ItemManager::Instance()->RemoveItem(item);
  // Saved before the animation, so the use already counts if the view is redrawn before the frames
  // have finished.
  DataManager::Instance()->SaveFlagStatus(flag, LogicStatus::Clear);
  SoundManager::Play(useSound);
  StartRoutine(Animate());
}

engine::Routine PlaceholderUse::Animate() {
  co_await GameManager::Instance()->DoAnime(GetComponent<engine::Image>(), animation);
  Redraw();
  if (clearsStage) {
    // The cleared mark is saved only if an object tagged Original carries an OriginalManager; the
    // dialog opens either way.
    if (engine::GameObject* original = engine().FindWithTag("Original")) {
      if (auto* settings = original->GetComponent<OriginalManager>()) {
        SaveStore::Save(settings->gameTitle, true, "Collection");
      }
    }
    GameManager::Instance()->ShowClearDialog();
  }
}

}  // namespace escape
