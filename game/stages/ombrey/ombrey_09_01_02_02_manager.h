// View 9-1-2-2, the dolls' tea shelf over Posy's toy chest.
#pragma once

#include "engine/ui/image.h"
#include "game/puzzles/logic_behaviours.h"

namespace escape {

// A LogicRoomManager whose picture is always replaced: afterSprite (the dolls in their chairs)
// once Item008 (the ladle Posy gave back) is got, else beforeSprite. The toy chest and its lock
// are a child behaviour of the view.
class Ombrey_09_01_02_02_Manager : public LogicRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_09_01_02_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    LogicRoomManager::Describe<Self>(t);
    t.Field("beforeSprite", &Self::beforeSprite);
    t.Field("afterSprite", &Self::afterSprite);
  }

  engine::SpriteRef beforeSprite;
  engine::SpriteRef afterSprite;

  void UpdateScreen() override;
};

}  // namespace escape
