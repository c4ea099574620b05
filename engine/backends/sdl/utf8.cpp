// UTF-8 decoding and letter counting.
#include "engine/backends/sdl/utf8.h"

namespace engine::sdl {
namespace {

// Reads text one code point at a time and counts letters on top of that. CountLetters and
// PrefixBytes both step with DecodeUtf8, so they agree on malformed bytes too: each one consumed
// as U+FFFD is one letter.
constexpr char32_t kReplacement = 0xFFFD;

bool Continuation(std::string_view text, size_t at) {
  return at < text.size() && (static_cast<unsigned char>(text[at]) & 0xC0) == 0x80;
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& i) {
  unsigned char lead = static_cast<unsigned char>(text[i]);
  int extra = lead < 0x80             ? 0
              : (lead & 0xE0) == 0xC0 ? 1
              : (lead & 0xF0) == 0xE0 ? 2
              : (lead & 0xF8) == 0xF0 ? 3
                                      : -1;
  if (extra < 0) {
    ++i;
    return kReplacement;
  }
  // Keeps the lead byte's payload bits. For C3 A9 the mask is 0x1F, leaving 3, and the loop makes
  // (3 << 6) | 0x29 = 0xE9.
  char32_t cp = extra == 0 ? lead : lead & (0x3F >> extra);
  for (int k = 1; k <= extra; ++k) {
    if (!Continuation(text, i + static_cast<size_t>(k))) {
      ++i;
      return kReplacement;
    }
    cp = (cp << 6) | (static_cast<unsigned char>(text[i + static_cast<size_t>(k)]) & 0x3F);
  }
  // Overlong forms and surrogates are as malformed as a broken sequence.
  static constexpr char32_t kMinimum[] = {0, 0x80, 0x800, 0x10000};
  if (cp < kMinimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
    ++i;
    return kReplacement;
  }
  i += static_cast<size_t>(extra) + 1;
  return cp;
}

size_t CountLetters(std::string_view text) {
  size_t count = 0;
  for (size_t i = 0; i < text.size();) {
    if (DecodeUtf8(text, i) != U'\n') ++count;
  }
  return count;
}

// Stops right after the last letter asked for: 3 letters of "ab\ncd" take 4 bytes. Asking for more
// than there are gives the whole size.
size_t PrefixBytes(std::string_view text, size_t letters) {
  size_t i = 0;
  while (i < text.size() && letters > 0) {
    if (DecodeUtf8(text, i) != U'\n') --letters;
  }
  return i;
}

}  // namespace engine::sdl
