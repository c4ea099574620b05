// Configuration of a picture that changes once one progress flag is Clear.
#pragma once

#include "engine/ui/image.h"
#include "game/progress/progress_enums.h"

namespace escape {

struct FlagParameter {
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("LogicFlag", &Self::LogicFlag).Required();
    t.Field("BeforeSprite", &Self::BeforeSprite);
    t.Field("AfterSprite", &Self::AfterSprite);
  }

  LogicFlags LogicFlag = LogicFlags::LogicFlag001;
  engine::SpriteRef BeforeSprite;  // while the flag is not Clear
  engine::SpriteRef AfterSprite;   // once it is Clear
};

}  // namespace escape
