// Measures labels the way the renderer lays them out.
#include "engine/backends/sdl/label_measure.h"

#include "engine/backends/sdl/font_set.h"
#include "engine/backends/sdl/text_layout.h"

namespace engine::sdl {

// Answers how large a label will be and whether a face can draw a letter, without painting. Each
// query fetches a font from the owned FontSet by weight and size; Measure then hands it to
// LayOutTextBlock and keeps only the totals.
LabelMeasure::LabelMeasure(std::filesystem::path fontPath)
    : fonts_(std::make_unique<FontSet>(std::move(fontPath))) {}

// Defined here because unique_ptr needs the complete FontSet type to delete it.
LabelMeasure::~LabelMeasure() = default;

std::optional<LabelMeasure::Block> LabelMeasure::Measure(std::string_view text, int pixelSize,
                                                         bool bold, int wrapWidth) {
  TTF_Font* font = fonts_->Get(bold, pixelSize);
  if (!font) return std::nullopt;
  TextBlockLayout layout = LayOutTextBlock(font, text, wrapWidth);
  return Block{layout.width, layout.height, static_cast<int>(layout.lines.size())};
}

bool LabelMeasure::HasGlyph(char32_t codePoint, bool bold) {
  // A face covers the same code points at every size, so one fixed size will do.
  TTF_Font* font = fonts_->Get(bold, 32);
  return font && Ttf().GlyphIsProvided32(font, static_cast<Uint32>(codePoint));
}

const std::filesystem::path& LabelMeasure::FontPath() const { return fonts_->Path(); }

}  // namespace engine::sdl
