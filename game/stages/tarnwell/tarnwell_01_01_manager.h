// View 1-1, the grandfather clock: hang the pendulum, then it swings for as long as one looks.
#pragma once

#include "engine/core/routine.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

// The UseRoomManager refresh, and once the item is used an idle loop over animeList that neither
// hides the bars nor blocks taps. The loop starts afresh on each entry and after the use's
// animation, and stops when the view is left; at most one runs. An empty animeList loops nothing.
class Tarnwell_01_01_Manager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_01_01_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
    t.Field("animeList", &Self::animeList);
  }

  AnimeParameterList animeList;

  void UpdateScreen() override;
  // Shows each frame (picture, then its sound) for its Duration, round and round.
  virtual engine::Routine animeEndless();

 protected:
  void OnDisable() override;

 private:
  engine::RoutineHandle loop_;
};

}  // namespace escape
