// View 5-3-1, the stove's firebox: light the logs, then melt the candle stub on the iron pan.
#pragma once

#include "engine/core/routine.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

// UseAfterUseManager; once the first use is done each refresh starts an idle loop over
// animeList (the fire) that neither hides the bars nor blocks taps. Every tap of the second use
// hotspot stops the loop first, whether or not the selected item fits, and the picture stays on
// the frame it showed until the next refresh. Leaving the view stops the loop. At most one runs.
class Tarnwell_05_03_01_Manager : public UseAfterUseManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_05_03_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseAfterUseManager::Describe<Self>(t);
    t.Field("animeList", &Self::animeList);
  }

  AnimeParameterList animeList;
  engine::RoutineHandle loopRoutine;  // run-time: the loop last started, or none

  void UpdateScreen() override;
  void UseItem2(EventButton* eventButton) override;
  // Shows each frame (picture, then its sound) for its Duration, round and round.
  virtual engine::Routine animeEndless();

 protected:
  void OnDisable() override;
};

}  // namespace escape
