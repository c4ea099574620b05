// Breaking text into lines that fit a width: at spaces, and between any two Japanese letters.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>
#include <vector>

namespace engine::sdl {

// A line as a byte range of the text, without the line feed or the spaces it broke at.
struct TextLine {
  size_t begin = 0, end = 0;
  friend bool operator==(TextLine, TextLine) = default;
};

// Width of a piece of text in the units of maxWidth.
using MeasureText = std::function<float(std::string_view)>;

// Lines of `text`: "\n" always breaks; when maxWidth > 0, lines are filled greedily up to it,
// breaking after spaces and between letters where either side is Chinese or Japanese (but not
// before closing punctuation or small kana, nor after opening brackets). A word wider than the
// whole line is broken between letters; a single letter wider than it gets a line of its own.
// An empty text gives one empty line.
std::vector<TextLine> BreakLines(std::string_view text, float maxWidth, const MeasureText& measure);

}  // namespace engine::sdl
