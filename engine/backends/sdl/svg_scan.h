// A pass over an SVG picture's text before it is rasterised: is it well-formed XML, does it draw
// anything, and how much drawing does it ask for.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace engine::sdl {

// What a sprite may ask of the rasteriser. SDL_image's SVG reader fills every shape over its
// whole extent, so a picture's cost is about the area its shapes cover: 7,000 full-size
// rectangles (0.3 MB) took it 50 s. The stages' art stays well below every limit (of 1,036
// pictures the largest is 0.37 MB, the most elements 3,400, the most coverage 107 pictures'
// worth, a 110 x 120 cut-out of an Ombrey room; tests/unit/sdl/svg_scan_test.cpp checks all of
// content/art against half of each limit), so these stop only what no artist draws. At the
// coverage limit a picture of full-size shapes takes about 1.6 s to draw at 720 x 1280, once:
// the cache keeps it.
inline constexpr size_t kMaxSvgBytes = 2u << 20;
inline constexpr size_t kMaxSvgElements = 20000;
inline constexpr double kMaxSvgCoverage = 250;

struct SvgScan {
  std::string problem;  // empty when the picture may be drawn
  size_t elements = 0;  // every element
  size_t shapes = 0;    // the elements the reader draws: path, rect, circle, ellipse, line, ...
                        // (outside <defs>)
  // The area the shapes cover, in pictures: the sum of each shape's bounding box (under its
  // transforms' scale), each at most the whole picture, over the picture's own area.
  double coverage = 0;
};

// `width` x `height` is the picture's own size (its viewBox), the unit of `coverage`. The
// problem names the line: "line 12: </g> closes <rect> opened on line 10", "the file is empty",
// "line 9: its shapes cover more than 250 times the picture's area, ...". A picture without
// shapes is fine: it is a transparent sprite.
SvgScan ScanSvg(std::string_view text, double width, double height);

}  // namespace engine::sdl
