// View 1-1-2-3-1, the lock of Pottle's lid: the final puzzle, the ending and the cleared mark.
#include "game/stages/ombrey/ombrey_01_01_02_03_01_manager.h"

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "game/progress/save_store.h"
#include "game/rooms/escape_game_utils.h"
#include "game/shell/game_manager.h"
#include "game/sound/sound_manager.h"

namespace escape {

// The base wakes first. The OriginalManager is looked up once here; if there is none, the link
// stays unset and OnAnimeEnd reports it.
void Ombrey_01_01_02_03_01_Manager::Awake() {
  MoveAfterLogicRoomManager::Awake();
  if (engine::GameObject* original = engine().FindWithTag("Original")) {
    originalManager = engine::Link<OriginalManager>(original->GetComponent<OriginalManager>());
  }
}

void Ombrey_01_01_02_03_01_Manager::Correct() {
  // The input is hidden before the ending starts, so the lock can't be worked while it plays.
  SetShown(inputUI, false);
  StartAnimation(EscapeGameUtils::CreateAnimeParam(endingSprite));
}

void Ombrey_01_01_02_03_01_Manager::OnAnimeEnd() {
  SoundManager::Play("correct");
  if (OriginalManager* original = originalManager.Get()) {
    // The cleared mark is the value true under the stage's gameTitle, in the collection file.
    SaveStore::Save(original->gameTitle, true, kCollectionFile);
  } else {
    engine::Log::Error(DebugName() +
                       ": no OriginalManager tagged \"Original\"; the stage is not marked cleared");
  }
  // Shown on both paths, so a missing OriginalManager costs the mark but not the clear dialog.
  GameManager::Instance()->ShowClearDialog();
}

}  // namespace escape
