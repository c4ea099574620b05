// UTF-8 decoding and letter counting for text drawing.
#pragma once

#include <cstddef>
#include <string_view>

namespace engine::sdl {

// Decodes the code point starting at byte `i` and moves `i` past it. A malformed or truncated
// sequence decodes as U+FFFD and consumes one byte, so every input makes progress.
char32_t DecodeUtf8(std::string_view text, size_t& i);

// Letters are code points other than the line feed (a break, not something drawn).
size_t CountLetters(std::string_view text);

// Bytes taken by the first `letters` letters (line feeds on the way included).
size_t PrefixBytes(std::string_view text, size_t letters);

}  // namespace engine::sdl
