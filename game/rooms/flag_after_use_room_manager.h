// A use whose result changes again once a flag is Clear.
#pragma once

#include "game/rooms/flag_parameter.h"
#include "game/rooms/use_room_manager.h"

namespace escape {

// Picture: not used up -> useParam.BeforeSprite; used up and not clear -> useParam.AfterSprite;
// used up and clear -> flagParam.AfterSprite (used up = the item's status Used). UseButton shows
// exactly when the picture chosen is useParam.BeforeSprite, so content whose after picture equals
// its before picture keeps offering the use. beforeInputUI / afterInputUI are not touched.
class FlagAfterUseRoomManager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "FlagAfterUseRoomManager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("flagParam", &Self::flagParam).Required();
  }

  FlagParameter flagParam;

  void UpdateScreen() override;
};

}  // namespace escape
