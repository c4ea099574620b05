// Owning handles for SDL objects, so every one is released exactly once.
#pragma once

#include <memory>

#include <SDL.h>

#include "engine/backends/sdl/sdl_libraries.h"

namespace engine::sdl {

struct SdlDeleter {
  void operator()(SDL_Window* w) const { SDL_DestroyWindow(w); }
  void operator()(SDL_Renderer* r) const { SDL_DestroyRenderer(r); }
  void operator()(SDL_Texture* t) const { SDL_DestroyTexture(t); }
  void operator()(SDL_Surface* s) const { SDL_FreeSurface(s); }
  void operator()(TTF_Font* f) const { Ttf().CloseFont(f); }
};

using WindowPtr = std::unique_ptr<SDL_Window, SdlDeleter>;
using RendererPtr = std::unique_ptr<SDL_Renderer, SdlDeleter>;
using TexturePtr = std::unique_ptr<SDL_Texture, SdlDeleter>;
using SurfacePtr = std::unique_ptr<SDL_Surface, SdlDeleter>;
using FontPtr = std::unique_ptr<TTF_Font, SdlDeleter>;

// SDL_ttf for the lifetime of the object. TTF_Init counts its users, so several may overlap.
class TtfLibrary {
 public:
  TtfLibrary() : ok_(Ttf().Init() == 0) {}
  ~TtfLibrary() {
    if (ok_) Ttf().Quit();
  }
  TtfLibrary(const TtfLibrary&) = delete;
  TtfLibrary& operator=(const TtfLibrary&) = delete;
  bool Ok() const { return ok_; }

 private:
  bool ok_;
};

// One SDL subsystem for the lifetime of the object (SDL counts the users of each).
class SdlSubsystem {
 public:
  explicit SdlSubsystem(Uint32 flags) : flags_(flags), ok_(SDL_InitSubSystem(flags) == 0) {}
  ~SdlSubsystem() {
    if (ok_) SDL_QuitSubSystem(flags_);
  }
  SdlSubsystem(const SdlSubsystem&) = delete;
  SdlSubsystem& operator=(const SdlSubsystem&) = delete;
  bool Ok() const { return ok_; }

 private:
  Uint32 flags_;
  bool ok_;
};

// 8-bit colour channels of a 0..1 value.
inline Uint8 Channel(float v) {
  float c = v < 0 ? 0 : v > 1 ? 1 : v;
  return static_cast<Uint8>(c * 255.0f + 0.5f);
}

}  // namespace engine::sdl
