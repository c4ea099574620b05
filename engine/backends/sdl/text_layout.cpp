// A label's text laid out in a font.
#include "engine/backends/sdl/text_layout.h"

#include <algorithm>
#include <string>

namespace engine::sdl {

// Breaks text into lines and measures them in pixels; the line breaker and the recorded widths use
// the same measuring function.
int MeasureTextWidth(TTF_Font* font, std::string_view text) {
  if (text.empty()) return 0;
  // SDL_ttf reads up to a null byte, which a string_view need not have, so the piece is copied.
  std::string s(text);
  int w = 0, h = 0;
  if (Ttf().SizeUTF8(font, s.c_str(), &w, &h) != 0) return 0;
  return w;
}

TextBlockLayout LayOutTextBlock(TTF_Font* font, std::string_view text, int wrapWidth) {
  TextBlockLayout out;
  out.lines = BreakLines(text, static_cast<float>(wrapWidth), [font](std::string_view piece) {
    return static_cast<float>(MeasureTextWidth(font, piece));
  });
  // At least 1, so line tops stay distinct and go downwards.
  out.lineSkip = std::max(1, Ttf().FontLineSkip(font));
  for (const TextLine& line : out.lines) {
    out.widths.push_back(MeasureTextWidth(font, text.substr(line.begin, line.end - line.begin)));
    out.width = std::max(out.width, out.widths.back());
  }
  out.height = std::max(1, out.lineSkip * static_cast<int>(out.lines.size()));
  return out;
}

}  // namespace engine::sdl
