// A stage's last lock: the final puzzle, the ending and the stage's cleared mark.
#pragma once

#include <vector>

#include "engine/core/lifetime.h"
#include "engine/ui/image.h"
#include "game/progress/original_manager.h"
#include "game/puzzles/logic_behaviours.h"

namespace escape {

// A MoveAfterLogicRoomManager that does not move: the accepted answer hides inputUI and plays the
// ending (one 0.8 s frame per endingSprite picture); its end plays "correct", saves true under the
// stage's gameTitle in the save file "Collection" and only then shows the clear dialog, so a
// player who leaves at the dialog has the stage marked cleared. destinationRoom and animeParam
// are not used. Each stage registers its own subclass under its script's name.
class FinalLockManager : public MoveAfterLogicRoomManager {
 public:
  static constexpr const char* kCollectionFile = "Collection";

  template <class Self, class B>
  static void Describe(B& t) {
    MoveAfterLogicRoomManager::Describe<Self>(t);
    t.Field("endingSprite", &Self::endingSprite);
  }

  std::vector<engine::SpriteRef> endingSprite;    // empty: the ending ends at once
  engine::Link<OriginalManager> originalManager;  // run-time: the scene's "Original" at creation

  void Correct() override;
  void OnAnimeEnd() override;

 protected:
  void Awake() override;
};

}  // namespace escape
