// View 1-1-2-3-1, the lock of Pottle's lid: the final puzzle, the ending and the cleared mark.
#pragma once

#include "game/shell/final_lock_manager.h"

namespace escape {

class Ombrey_01_01_02_03_01_Manager : public FinalLockManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_01_01_02_03_01_Manager";
};

}  // namespace escape
