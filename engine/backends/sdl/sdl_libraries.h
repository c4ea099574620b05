// SDL_image and SDL_ttf, opened on first use rather than at exec: with FreeType, HarfBuzz,
// libpng and the rest they bring some twenty libraries whose loading would delay the first frame,
// and a headless run that draws nothing needs neither.
#pragma once

#include <string>

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

namespace engine::sdl {

// The SDL_image functions the game calls, named as in SDL_image without the IMG_ prefix.
struct ImageApi {
  decltype(&IMG_Linked_Version) Linked_Version = nullptr;
  decltype(&IMG_Load) Load = nullptr;
  decltype(&IMG_LoadSizedSVG_RW) LoadSizedSVG_RW = nullptr;
  decltype(&IMG_SavePNG) SavePNG = nullptr;
};

// The SDL_ttf functions the game calls, named as in SDL_ttf without the TTF_ prefix.
struct TtfApi {
  decltype(&TTF_Linked_Version) Linked_Version = nullptr;
  decltype(&TTF_Init) Init = nullptr;
  decltype(&TTF_Quit) Quit = nullptr;
  decltype(&TTF_OpenFontIndex) OpenFontIndex = nullptr;
  decltype(&TTF_CloseFont) CloseFont = nullptr;
  decltype(&TTF_SetFontStyle) SetFontStyle = nullptr;
  decltype(&TTF_SetFontSize) SetFontSize = nullptr;
  decltype(&TTF_GlyphIsProvided32) GlyphIsProvided32 = nullptr;
  decltype(&TTF_RenderUTF8_Blended) RenderUTF8_Blended = nullptr;
  decltype(&TTF_SizeUTF8) SizeUTF8 = nullptr;
  decltype(&TTF_FontLineSkip) FontLineSkip = nullptr;
};

inline constexpr const char* kImageLibrary = "libSDL2_image-2.0.so.0";
inline constexpr const char* kTtfLibrary = "libSDL2_ttf-2.0.so.0";

// The process's tables, opened by the first call from any thread and kept open. Never a table of
// nulls: when the library or one of its functions cannot be found (logged once), the
// Unavailable table below stands in.
const ImageApi& Image();
const TtfApi& Ttf();

// Tables whose functions fail as the libraries' own do (null, -1 or 0, nothing drawn) with
// SDL_GetError naming the library; Linked_Version returns null.
const ImageApi& UnavailableImage();
const TtfApi& UnavailableTtf();

// Opens `library` and looks up every function of the table. False, with `error` naming the
// library or the first function missing, when it cannot; the handle is then closed again.
bool OpenImageApi(const char* library, ImageApi& out, std::string& error);
bool OpenTtfApi(const char* library, TtfApi& out, std::string& error);

}  // namespace engine::sdl
