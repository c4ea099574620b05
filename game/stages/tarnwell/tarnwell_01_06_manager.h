// View 1-6, the porch lock: the final puzzle, the ending and the stage's cleared mark.
#pragma once

#include "game/shell/final_lock_manager.h"

namespace escape {

class Tarnwell_01_06_Manager : public FinalLockManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_01_06_Manager";
};

}  // namespace escape
