// Helpers shared by the room behaviours, stage scripts and the loading scene: building frame
// animations, and the advertising-consent dialog.
#pragma once

#include <vector>

#include "engine/core/routine.h"
#include "engine/ui/image.h"
#include "game/rooms/parameters.h"

namespace escape {

class EscapeGameUtils {
 public:
  EscapeGameUtils() = delete;

  static constexpr float ANIME_FRAME_TIME = 0.8f;  // seconds a frame stays by default

  // One silent frame per picture, in order, each ANIME_FRAME_TIME long.
  static AnimeParameterList CreateAnimeParam(const std::vector<engine::SpriteRef>& sprites);
  // One silent frame per picture, frame i lasting times[i]. `times` shorter than `sprites` is a
  // caller error: std::invalid_argument, nothing is built. Extra durations are ignored.
  static AnimeParameterList CreateAnimeParam(const std::vector<engine::SpriteRef>& sprites,
                                             const std::vector<float>& times);

  // Shows the consent dialog: one section "GDPR_CONSENT" titled "Ads Personalization" with its
  // toggle on, and the four privacy-policy links; ends once the player has closed it (the package
  // stores the answer). Ends at once, logging an error, when the engine has no consent package.
  // Run it with co_await from a routine of a component; it belongs to that component.
  // Defined in game/services/escape_game_utils_consent.cpp.
  static engine::Routine ShowGDPRConsentDialogAndWait();
};

}  // namespace escape
