// Versions of the SDL libraries the window back end runs on.
#include "engine/backends/sdl/sdl_info.h"

#include <SDL.h>

#include "engine/backends/sdl/sdl_audio.h"
#include "engine/backends/sdl/sdl_libraries.h"

namespace engine::sdl {
namespace {
// "not available" when the library could not be opened.
std::string Text(const SDL_version* v) {
  if (!v) return "not available";
  return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}
}  // namespace

std::string LibraryVersions() {
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  return "SDL " + Text(&sdl) + ", SDL_image " + Text(Image().Linked_Version()) + ", SDL_ttf " +
         Text(Ttf().Linked_Version()) + ", SDL_mixer " + MixerVersion();
}

}  // namespace engine::sdl
