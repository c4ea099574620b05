// The root of an SVG picture: its natural size, and a copy of its text re-sized to given pixels.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/backends/sdl/svg_scan.h"

namespace engine::sdl {

// SDL_image rasterises an SVG at one uniform scale, fitted inside the size asked for. A sprite
// stretched to its rect needs both axes scaled on their own, which the SVG itself can say: a
// root of the target width and height, with the original viewBox and preserveAspectRatio
// "none". This class writes that root.
class SvgDocument {
 public:
  // Nothing when the text has no <svg> root element or no usable size (width and height, or a
  // viewBox), or when it is no well-formed XML or asks more of the rasteriser than a sprite may
  // (svg_scan.h); `problem` then says why, with the line.
  static std::optional<SvgDocument> Parse(std::string text, std::string* problem = nullptr);

  // The picture's own size: width and height when given in pixels (or unitless), else the
  // viewBox's.
  float Width() const { return width_; }
  float Height() const { return height_; }

  // What the pass before drawing found: elements, shapes, the area they cover.
  const SvgScan& Scan() const { return scan_; }

  // The same picture whose root is exactly `width` x `height` pixels, stretched to fill them.
  std::string ResizedTo(int width, int height) const;

 private:
  std::string text_;
  size_t rootAttributesBegin_ = 0, rootAttributesEnd_ = 0;  // inside "<svg ... >"
  std::string attributesKept_;  // the root's attributes without width, height, viewBox, ...
  std::string viewBox_;
  float width_ = 0, height_ = 0;
  SvgScan scan_;
};

}  // namespace engine::sdl
