// A stage's last lock: the final puzzle, the ending and the stage's cleared mark.
#include "game/shell/final_lock_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/progress/save_store.h"
#include "game/rooms/escape_game_utils.h"
#include "game/shell/game_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// Ends a stage in three steps: Awake links the scene's OriginalManager, Correct starts the ending,
// and OnAnimeEnd saves the clear and opens the dialog. The base Awake runs first.
void FinalLockManager::Awake() {
  MoveAfterLogicRoomManager::Awake();
  if (engine::GameObject* original = engine().FindWithTag("Original")) {
    originalManager = engine::Link<OriginalManager>(original->GetComponent<OriginalManager>());
  }
}

void FinalLockManager::Correct() {
  SetShown(inputUI, false);
  StartAnimation(EscapeGameUtils::CreateAnimeParam(endingSprite));
}

void FinalLockManager::OnAnimeEnd() {
  SoundManager::Play("correct");
  // The link is empty if Awake found no tagged object; the error is logged, and the clear dialog
  // still opens below.
  if (OriginalManager* original = originalManager.Get()) {
    SaveStore::Save(original->gameTitle, true, kCollectionFile);
  } else {
    engine::Log::Error(DebugName() +
                       ": no OriginalManager tagged \"Original\"; the stage is not marked cleared");
  }
  GameManager::Instance()->ShowClearDialog();
}

}  // namespace escape
