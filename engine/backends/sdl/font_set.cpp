// The label font in its regular and bold faces.
#include "engine/backends/sdl/font_set.h"

#include <algorithm>

#include "engine/core/log.h"

#ifndef ESCAPE_DEFAULT_FONT
// Used when the build does not define its own default; the constructor falls back to it for an
// empty path.
#define ESCAPE_DEFAULT_FONT "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc"
#endif

namespace engine::sdl {
namespace {

// Face 0 of the Noto CJK collection is the Japanese one (JP glyph forms for shared ideographs).
constexpr long kFaceIndex = 0;

// Swaps the first "Regular" in the file name for "Bold", so NotoSansCJK-Regular.ttc leads to
// NotoSansCJK-Bold.ttc in the same folder. An empty path means there is no such file, and Get then
// asks for synthetic bold.
std::filesystem::path BoldSibling(const std::filesystem::path& regular) {
  std::string name = regular.filename().string();
  size_t at = name.find("Regular");
  if (at == std::string::npos) return {};
  name.replace(at, 7, "Bold");
  std::filesystem::path bold = regular.parent_path() / name;
  std::error_code ec;
  // The error_code overload reports a missing or unreadable path as false instead of throwing.
  return std::filesystem::is_regular_file(bold, ec) ? bold : std::filesystem::path{};
}

}  // namespace

FontSet::FontSet(std::filesystem::path fontPath)
    : regularPath_(fontPath.empty() ? std::filesystem::path(ESCAPE_DEFAULT_FONT)
                                    : std::move(fontPath)) {}

TTF_Font* FontSet::Open(Face& face, const std::filesystem::path& path, bool syntheticBold,
                        int pixelSize) {
  // Set before anything can fail: Get calls Open only for an untried face, so a failure is logged
  // once per face and not on every label.
  face.tried = true;
  if (!ttf_.Ok()) {
    engine::Log::Error(std::string("SDL_ttf failed to start, labels are not drawn: ") +
                       TTF_GetError());
    return nullptr;
  }
  face.font.reset(Ttf().OpenFontIndex(path.c_str(), pixelSize, kFaceIndex));
  if (!face.font) {
    engine::Log::Error("cannot open the font " + path.string() +
                       ", labels are not drawn: " + TTF_GetError());
    return nullptr;
  }
  if (syntheticBold) Ttf().SetFontStyle(face.font.get(), TTF_STYLE_BOLD);
  face.pixelSize = pixelSize;
  return face.font.get();
}

TTF_Font* FontSet::Get(bool bold, int pixelSize) {
  // Keeps the size usable for any request: 0 becomes 1 and 900 becomes 512.
  pixelSize = std::clamp(pixelSize, 1, 512);
  Face& face = bold ? bold_ : regular_;
  if (!face.tried) {
    std::filesystem::path boldPath = bold ? BoldSibling(regularPath_) : std::filesystem::path{};
    bool synthetic = bold && boldPath.empty();
    // An empty boldPath covers two cases, the regular face and a bold one without its own file;
    // both open the regular file, and only the second gets the synthetic style.
    return Open(face, boldPath.empty() ? regularPath_ : boldPath, synthetic, pixelSize);
  }
  if (!face.font) return nullptr;
  if (face.pixelSize != pixelSize) {
    if (Ttf().SetFontSize(face.font.get(), pixelSize) != 0) return nullptr;
    // Recorded only after the resize succeeded, so a failed one is tried again at the next
    // request.
    face.pixelSize = pixelSize;
  }
  return face.font.get();
}

}  // namespace engine::sdl
