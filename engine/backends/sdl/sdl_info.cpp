// Versions of the SDL libraries the window back end runs on.
#include "engine/backends/sdl/sdl_info.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include "engine/backends/sdl/sdl_audio.h"

namespace engine::sdl {
namespace {
std::string Text(const SDL_version* v) {
  return std::to_string(v->major) + "." + std::to_string(v->minor) + "." + std::to_string(v->patch);
}
}  // namespace

std::string LibraryVersions() {
  SDL_version sdl;
  SDL_GetVersion(&sdl);
  return "SDL " + Text(&sdl) + ", SDL_image " + Text(IMG_Linked_Version()) + ", SDL_ttf " +
         Text(TTF_Linked_Version()) + ", SDL_mixer " + MixerVersion();
}

}  // namespace engine::sdl
