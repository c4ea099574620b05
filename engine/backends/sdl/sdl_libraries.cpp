// SDL_image and SDL_ttf tables: looked up in the shared libraries on the desktop, linked in the
// browser build.
#include "engine/backends/sdl/sdl_libraries.h"

#include <SDL_loadso.h>

#include "engine/core/log.h"

namespace engine::sdl {
namespace {

// Looks up one function after another; the first that is missing ends the search.
class Resolver {
 public:
  // A null handle is recorded as the first error, so later Find calls return at once and
  // SDL_LoadFunction is not called with a null handle.
  explicit Resolver(const char* library) : library_(library), handle_(SDL_LoadObject(library)) {
    if (!handle_) error_ = std::string("cannot open ") + library + ": " + SDL_GetError();
  }
  // Two copies would share one handle, and each destructor could unload it.
  Resolver(const Resolver&) = delete;
  Resolver& operator=(const Resolver&) = delete;
  // A handle whose table is complete stays open for the process: its functions are in use.
  ~Resolver() {
    // Runs at the end of the full expression in OpenImageApi and OpenTtfApi, after Done has copied
    // the error text out. A handle that never opened is skipped.
    if (handle_ && !error_.empty()) SDL_UnloadObject(handle_);
  }

  // F is deduced from the table field, so the raw address is cast to exactly the type the field
  // declares. Nothing compares that type with the library: name and field must be paired correctly
  // by hand.
  template <class F>
  Resolver& Find(const char* name, F& out) {
    if (!error_.empty()) return *this;
    out = reinterpret_cast<F>(SDL_LoadFunction(handle_, name));
    if (!out) error_ = std::string(library_) + " has no " + name;
    return *this;
  }

  // Overwrites `error` on success too, leaving it empty, and is true only when the library opened
  // and each lookup succeeded.
  bool Done(std::string& error) const {
    error = error_;
    return error_.empty();
  }

 private:
  const char* library_;
  void* handle_;
  std::string error_;
};

void NoImage() { SDL_SetError("SDL_image (%s) is not available", kImageLibrary); }
void NoTtf() { SDL_SetError("SDL_ttf (%s) is not available", kTtfLibrary); }

// Returns a reference to one of two tables that live as long as the process. `loaded` is one
// static per Api type, so this suits a single library per type. A failed open may leave `loaded`
// partly filled, which is why the complete `unavailable` table is returned instead.
template <class Api>
const Api& Opened(const char* name, const char* library,
                  bool (*open)(const char*, Api&, std::string&), const Api& unavailable) {
  static Api loaded;
  std::string error;
  if (open(library, loaded, error)) return loaded;
  Log::Error(std::string(name) + " cannot be used, " + error);
  return unavailable;
}

}  // namespace

// The chain is one expression on a temporary Resolver. If, say, IMG_Load is missing, the two later
// lookups are skipped, `error` names IMG_Load, and `out` keeps Linked_Version set while the rest
// are null.
bool OpenImageApi(const char* library, ImageApi& out, std::string& error) {
  return Resolver(library)
      .Find("IMG_Linked_Version", out.Linked_Version)
      .Find("IMG_Load", out.Load)
      .Find("IMG_LoadSizedSVG_RW", out.LoadSizedSVG_RW)
      .Find("IMG_SavePNG", out.SavePNG)
      .Done(error);
}

bool OpenTtfApi(const char* library, TtfApi& out, std::string& error) {
  return Resolver(library)
      .Find("TTF_Linked_Version", out.Linked_Version)
      .Find("TTF_Init", out.Init)
      .Find("TTF_Quit", out.Quit)
      .Find("TTF_OpenFontIndex", out.OpenFontIndex)
      .Find("TTF_CloseFont", out.CloseFont)
      .Find("TTF_SetFontStyle", out.SetFontStyle)
      .Find("TTF_SetFontSize", out.SetFontSize)
      .Find("TTF_GlyphIsProvided32", out.GlyphIsProvided32)
      .Find("TTF_RenderUTF8_Blended", out.RenderUTF8_Blended)
      .Find("TTF_SizeUTF8", out.SizeUTF8)
      .Find("TTF_FontLineSkip", out.FontLineSkip)
      .Done(error);
}

// The entries are matched to ImageApi by position, so they must stay in the order of its fields.
// The comma expressions set SDL's error first and then yield the failure value.
const ImageApi& UnavailableImage() {
  static const ImageApi api{
      []() -> const SDL_version* { return nullptr; },
      [](const char*) -> SDL_Surface* { return NoImage(), nullptr; },
      [](SDL_RWops*, int, int) -> SDL_Surface* { return NoImage(), nullptr; },
      [](SDL_Surface*, const char*) { return NoImage(), -1; },
  };
  return api;
}

// Positional like the image table. Init fails with -1, so TtfLibrary::Ok() is false and its
// destructor does not call Quit; CloseFont does nothing, so handing it a font pointer has no
// effect.
const TtfApi& UnavailableTtf() {
  static const TtfApi api{
      []() -> const SDL_version* { return nullptr; },
      [] { return NoTtf(), -1; },
      [] {},
      [](const char*, int, long) -> TTF_Font* { return NoTtf(), nullptr; },
      [](TTF_Font*) {},
      [](TTF_Font*, int) {},
      [](TTF_Font*, int) { return NoTtf(), -1; },
      [](TTF_Font*, Uint32) { return 0; },
      [](TTF_Font*, const char*, SDL_Color) -> SDL_Surface* { return NoTtf(), nullptr; },
      [](TTF_Font*, const char*, int*, int*) { return NoTtf(), -1; },
      [](const TTF_Font*) { return 0; },
  };
  return api;
}

#ifdef __EMSCRIPTEN__
// The browser build links both (their codecs and FreeType are compiled in): nothing to open.
const ImageApi& Image() {
  // Filled by position: a field added to ImageApi needs its function at the same place here and in
  // UnavailableImage.
  static const ImageApi linked{&IMG_Linked_Version, &IMG_Load, &IMG_LoadSizedSVG_RW, &IMG_SavePNG};
  return linked;
}

const TtfApi& Ttf() {
  static const TtfApi linked{
      &TTF_Linked_Version,     &TTF_Init,         &TTF_Quit,        &TTF_OpenFontIndex,
      &TTF_CloseFont,          &TTF_SetFontStyle, &TTF_SetFontSize, &TTF_GlyphIsProvided32,
      &TTF_RenderUTF8_Blended, &TTF_SizeUTF8,     &TTF_FontLineSkip};
  return linked;
}
#else
// A function-local static: the first caller opens the library, callers on other threads wait.
const ImageApi& Image() {
  // The static holds a reference, so the choice between the loaded and the unavailable table is
  // made once. A failed open is not tried again, and its error is logged a single time.
  static const ImageApi& api =
      Opened<ImageApi>("SDL_image", kImageLibrary, &OpenImageApi, UnavailableImage());
  return api;
}

const TtfApi& Ttf() {
  static const TtfApi& api = Opened<TtfApi>("SDL_ttf", kTtfLibrary, &OpenTtfApi, UnavailableTtf());
  return api;
}
#endif

}  // namespace engine::sdl
