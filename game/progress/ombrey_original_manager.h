// Stage settings of Ombrey, with the stage's choice of hint for the current progress.
#pragma once

#include "game/progress/original_manager.h"

namespace escape {

class OmbreyOriginalManager : public OriginalManager {
 public:
  static constexpr std::string_view kTypeName = "OmbreyOriginalManager";

  // The first step's hint until the stage's hint table is written.
  static constexpr int32_t kFirstHintId = 1000;

  std::vector<int32_t> showHintMessage() override;
};

}  // namespace escape
