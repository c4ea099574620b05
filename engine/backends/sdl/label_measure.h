// Measures labels the way the renderer lays them out, for checks that run without a window.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string_view>

namespace engine::sdl {

class FontSet;

class LabelMeasure {
 public:
  struct Block {
    int width = 0, height = 0;  // pixels
    int lines = 0;
  };

  // Empty path: the default font of the build.
  explicit LabelMeasure(std::filesystem::path fontPath = {});
  ~LabelMeasure();
  LabelMeasure(const LabelMeasure&) = delete;
  LabelMeasure& operator=(const LabelMeasure&) = delete;

  // The block a label of `text` makes at `pixelSize`, wrapped at `wrapWidth` pixels (0: only at
  // line feeds); nullopt when the font cannot be opened.
  std::optional<Block> Measure(std::string_view text, int pixelSize, bool bold, int wrapWidth);

  // Whether the face draws the code point (false when the font cannot be opened).
  bool HasGlyph(char32_t codePoint, bool bold);

  const std::filesystem::path& FontPath() const;

 private:
  std::unique_ptr<FontSet> fonts_;
};

}  // namespace engine::sdl
