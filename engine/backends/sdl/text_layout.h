// A label's text laid out in a font: its lines, their widths and the block they make. The
// renderer draws this layout; the content checks measure labels with it, so both agree.
#pragma once

#include <string_view>
#include <vector>

#include "engine/backends/sdl/line_breaker.h"
#include "engine/backends/sdl/sdl_handles.h"

namespace engine::sdl {

struct TextBlockLayout {
  std::vector<TextLine> lines;
  std::vector<int> widths;  // pixels, one per line
  int lineSkip = 1;         // pixels from one line's top to the next
  int width = 1;            // the widest line (at least 1)
  int height = 1;           // lineSkip times the lines (at least 1)
};

// Width of a piece of text in pixels (0 when empty or unmeasurable).
int MeasureTextWidth(TTF_Font* font, std::string_view text);

// `wrapWidth` in pixels; 0 breaks only at line feeds.
TextBlockLayout LayOutTextBlock(TTF_Font* font, std::string_view text, int wrapWidth);

}  // namespace engine::sdl
