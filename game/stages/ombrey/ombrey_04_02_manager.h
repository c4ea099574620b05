// View 4-2, Nan Tansy on her porch: woken by the stew, she wants her ball of wool.
#pragma once

#include <vector>

#include "engine/ui/image.h"
#include "game/rooms/use_behaviours.h"

namespace escape {

// A UseAfterTalkManager whose talk plays an animation: the talk hotspot's sound, talkFlag saved
// Clear, then talkAnimeSprites, frame i for talkAnimeTimes[i] seconds (the base hides the balloon
// as it starts and redraws at its end). Drawn as the base, except that the talk hotspot shows
// only once Item006 (the carrot, whose smell wakes her) is used and until the talk.
class Ombrey_04_02_Manager : public UseAfterTalkManager {
 public:
  static constexpr std::string_view kTypeName = "Ombrey_04_02_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseAfterTalkManager::Describe<Self>(t);
    t.Field("talkAnimeSprites", &Self::talkAnimeSprites);
    t.Field("talkAnimeTimes", &Self::talkAnimeTimes);
  }

  std::vector<engine::SpriteRef> talkAnimeSprites;
  std::vector<float> talkAnimeTimes;  // seconds, at least as many as talkAnimeSprites

  void UpdateScreen() override;
  void Talk(EventButton* eventButton) override;
};

}  // namespace escape
