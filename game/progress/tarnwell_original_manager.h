// Stage settings of Tarnwell, with the stage's choice of hint for the current progress.
#pragma once

#include "game/progress/original_manager.h"

namespace escape {

class TarnwellOriginalManager : public OriginalManager {
 public:
  static constexpr std::string_view kTypeName = "TarnwellOriginalManager";

  std::vector<int32_t> showHintMessage() override;
};

}  // namespace escape
