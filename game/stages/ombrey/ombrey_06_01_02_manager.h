// View 6-1-2, the furrow at Hobb's feet: the ball of red wool lies in it.
#pragma once

#include "game/rooms/pick_up_behaviours.h"

namespace escape {

// Exactly a GetRoomManager (the wool); Hobb and the doll in his pocket are child behaviours.
class Ombrey_06_01_02_Manager : public GetRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_06_01_02_Manager";
};

}  // namespace escape
