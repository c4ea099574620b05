// Helpers shared by the room behaviours and stage scripts: building frame animations.
#include "game/rooms/escape_game_utils.h"

#include <stdexcept>
#include <string>

namespace escape {

AnimeParameterList EscapeGameUtils::CreateAnimeParam(
    const std::vector<engine::SpriteRef>& sprites) {
  // Makes one equal duration per picture, so the size check in the other overload cannot fail:
  // three pictures get 0.8, 0.8 and 0.8 seconds.
  return CreateAnimeParam(sprites, std::vector<float>(sprites.size(), ANIME_FRAME_TIME));
}

AnimeParameterList EscapeGameUtils::CreateAnimeParam(const std::vector<engine::SpriteRef>& sprites,
                                                     const std::vector<float>& times) {
  // The loop reads times[i] for each picture, so a shorter list would be read past its end; three
  // pictures with two durations throw here.
  if (times.size() < sprites.size()) {
    throw std::invalid_argument("CreateAnimeParam: " + std::to_string(sprites.size()) +
                                " pictures but only " + std::to_string(times.size()) +
                                " durations");
  }
  AnimeParameterList list;
  list.reserve(sprites.size());
  for (size_t i = 0; i < sprites.size(); ++i) {
    // Sound keeps its empty default, which makes the frame silent.
    AnimeParameter frame;
    frame.AnimeSprite = sprites[i];
    frame.Duration = times[i];
    list.push_back(std::move(frame));
  }
  return list;
}

}  // namespace escape
