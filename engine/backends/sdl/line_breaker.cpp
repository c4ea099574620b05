// Breaking text into lines that fit a width.
#include "engine/backends/sdl/line_breaker.h"

#include <string_view>

#include "engine/backends/sdl/utf8.h"

namespace engine::sdl {
namespace {

// Splits text at line feeds and, when a width is given, fills each paragraph's lines greedily.
// BreakLines finds the paragraphs and runs a ParagraphBreaker on each; that decodes the paragraph
// into letters, looks for the furthest break that fits, and falls back to cutting inside a word.
// Decisions use letter indices, while the lines that come out are byte ranges of the whole text.
struct Letter {
  size_t begin, end;
  char32_t cp;
};

bool IsSpace(char32_t c) { return c == U' ' || c == U'\t' || c == U'\u3000'; }

// Scripts written without spaces, where a line may break between any two letters.
bool IsCjk(char32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) ||
         (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x3FFFF);
}

// Japanese line-breaking rules (kinsoku): these never start a line...
bool NoLineStart(char32_t c) {
  constexpr std::u32string_view kClosing =
      U"、。，．・：；？！ゝゞーァィゥェォッャュョヮヵヶぁぃぅぇぉっゃゅょゎゕゖ」』）］｝〕〉》】"
      U"〙〗〟’”｠»)]},.!?:;";
  return kClosing.find(c) != std::u32string_view::npos;
}

// ...and these never end one.
bool NoLineEnd(char32_t c) {
  constexpr std::u32string_view kOpening = U"「『（［｛〔〈《【〘〖〝‘“｟«([{";
  return kOpening.find(c) != std::u32string_view::npos;
}

class ParagraphBreaker {
 public:
  ParagraphBreaker(std::string_view text, size_t begin, size_t end, float maxWidth,
                   const MeasureText& measure)
      : text_(text), maxWidth_(maxWidth), measure_(measure) {
    // DecodeUtf8 moves i past the letter it reads, so the loop has no step of its own.
    for (size_t i = begin; i < end;) {
      size_t at = i;
      char32_t cp = DecodeUtf8(text, i);
      letters_.push_back({at, i, cp});
    }
    // An empty paragraph has no letter to take a position from, so its start is kept for the empty
    // line.
    paragraphBegin_ = begin;
  }

  void Run(std::vector<TextLine>& out) {
    size_t n = letters_.size();
    if (n == 0) {
      out.push_back({paragraphBegin_, paragraphBegin_});
      return;
    }
    size_t start = 0;
    while (start < n) {
      size_t next = FurthestFittingBreak(start);
      size_t lineEnd = next;
      if (next == start) {
        // Not even the first word fits: break it between letters.
        next = start + 1;
        while (next < n && !CanBreakBefore(next) && Width(start, next + 1) <= maxWidth_) ++next;
        lineEnd = next;
      } else {
        // The spaces at the break count neither in the line nor in its width; the next line skips
        // them too.
        lineEnd = TrimSpaces(start, next);
      }
      out.push_back(Line(start, lineEnd));
      start = next;
      while (start < n && IsSpace(letters_[start].cp)) ++start;
    }
  }

 private:
  // Needs 0 < k < letters_.size(). Testing cur first puts the break after the last of several
  // spaces, never between them.
  bool CanBreakBefore(size_t k) const {
    char32_t prev = letters_[k - 1].cp, cur = letters_[k].cp;
    if (IsSpace(cur)) return false;
    if (IsSpace(prev)) return true;
    return (IsCjk(prev) || IsCjk(cur)) && !NoLineStart(cur) && !NoLineEnd(prev);
  }

  // The last break point after `start` whose line still fits; `start` when none does.
  size_t FurthestFittingBreak(size_t start) const {
    // With 10-pixel letters and a width of 55, "ab cd ef" can break at 3 (width 20) and 6 (width
    // 50); the end at 8 needs 80, so the result is 6.
    size_t best = start;
    for (size_t k = start + 1; k <= letters_.size(); ++k) {
      // The paragraph's end is a break too; testing k first keeps CanBreakBefore within the
      // letters.
      if (k < letters_.size() && !CanBreakBefore(k)) continue;
      size_t end = TrimSpaces(start, k);
      if (end == start) continue;  // only the spaces that open a paragraph so far
      // Later breaks only make the line longer, so the search can stop.
      if (Width(start, end) > maxWidth_) break;
      best = k;
    }
    return best;
  }

  size_t TrimSpaces(size_t start, size_t end) const {
    while (end > start && IsSpace(letters_[end - 1].cp)) --end;
    return end;
  }

  float Width(size_t from, size_t to) const {
    // The piece is measured whole, not as a sum of letters, so spacing between letters counts as
    // the callback sees it.
    if (to <= from) return 0;
    return measure_(
        text_.substr(letters_[from].begin, letters_[to - 1].end - letters_[from].begin));
  }

  TextLine Line(size_t from, size_t to) const {
    if (to <= from) return {letters_[from].begin, letters_[from].begin};
    return {letters_[from].begin, letters_[to - 1].end};
  }

  std::string_view text_;
  float maxWidth_;
  // A reference to the caller's callback, which must outlive the breaker; BreakLines uses the
  // breaker only as a temporary.
  const MeasureText& measure_;
  std::vector<Letter> letters_;
  size_t paragraphBegin_ = 0;
};

}  // namespace

std::vector<TextLine> BreakLines(std::string_view text, float maxWidth,
                                 const MeasureText& measure) {
  std::vector<TextLine> lines;
  size_t begin = 0;
  while (true) {
    size_t end = text.find('\n', begin);
    if (end == std::string_view::npos) end = text.size();
    if (maxWidth > 0) {
      ParagraphBreaker(text, begin, end, maxWidth, measure).Run(lines);
    } else {
      lines.push_back({begin, end});
    }
    // Only a search that found no line feed ends at text.size(), so "a\n" goes round once more and
    // yields a last empty line.
    if (end == text.size()) break;
    begin = end + 1;
  }
  return lines;
}

}  // namespace engine::sdl
