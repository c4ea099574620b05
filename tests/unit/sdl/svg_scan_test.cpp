// The pass over a picture's text before it is drawn: what it refuses, and that the stages' own
// art stays well within its limits.
#include "engine/backends/sdl/svg_scan.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <tuple>

#include <gtest/gtest.h>

#include "engine/backends/sdl/offscreen.h"
#include "engine/backends/sdl/svg_document.h"
#include "engine/core/log.h"
#include "engine/data/sprite_catalog.h"
#include "tests/unit/test_support.h"

using engine::sdl::ScanSvg;
using engine::sdl::SvgDocument;

namespace {

std::string Picture(const std::string& body) {
  return R"(<svg xmlns="http://www.w3.org/2000/svg" width="100" height="100">)" + body + "</svg>";
}

// Joins `times` copies of the piece end to end; zero copies give an empty string. The reserve
// makes room for the whole result first, since the callers ask for thousands of copies.
std::string Repeated(const std::string& piece, size_t times) {
  std::string out;
  out.reserve(piece.size() * times);
  for (size_t i = 0; i < times; ++i) out += piece;
  return out;
}

TEST(SvgScanTest, RefusesWhatIsNoWellFormedPictureWithItsLine) {
  struct Case {
    std::string text;
    std::string problem;
  };
  const Case cases[] = {
      {"", "the file is empty"},
      {" \n\t ", "the file is empty"},
      {"\xEF\xBB\xBF\n", "the file is empty"},
      {"random words", "line 1: text outside the <svg> element"},
      {"<svg width=\"1\" height=\"1\">\n<g>\n<rect/>\n</svg>",
       "line 4: </svg> closes <g> opened on line 2"},
      {"<svg width=\"1\" height=\"1\">\n<g>", "line 2: <g> is never closed"},
      {"<svg width=\"1\" height=\"1\"/>\n</g>", "line 2: </g> closes nothing"},
      {"<svg width=\"1\" height=\"1\"/><svg width=\"1\" height=\"1\"/>",
       "line 1: a second root element <svg>"},
      {"<html></html>", "line 1: the root element is <html>, not <svg>"},
      {"<svg width=1 height=\"1\"/>", "line 1: attribute width of <svg> is not in quotes"},
      {"<svg width=\"1\" height=\"1\">\n<rect x=\"1\" x=\"2\"/></svg>",
       "line 2: <rect> has attribute x twice"},
      {"<svg width=\"1\" height=\"1\">\n<rect width=\"5/></svg>",
       "line 2: attribute width of <rect> never ends"},
      {"<svg width=\"1\" height=\"1\"><!-- art", "line 1: a comment never ends"},
      {"<svg width=\"1\" height=\"1\">< rect/></svg>", "line 1: a '<' that starts no tag"},
      {"<?xml version=\"1.0\"?>\n<!-- only a comment -->\n", "line 3: no <svg> element"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ScanSvg(c.text, 1, 1).problem, c.problem) << c.text;
    // The same text goes through `SvgDocument::Parse`, which must return no document and give the
    // scan's wording unchanged. A check added to only one of the two paths fails here.
    std::string problem;
    EXPECT_FALSE(SvgDocument::Parse(c.text, &problem).has_value()) << c.text;
    EXPECT_EQ(problem, c.problem) << "the game's reader gives the same reason: " << c.text;
  }
}

TEST(SvgScanTest, AcceptsCommentsDeclarationsAndAnEmptyPicture) {
  // Each part holds something a simpler scan would trip over. The DOCTYPE has a `>` inside its
  // brackets, so stopping at the first one would leave ` ]>` as text outside the root. The CDATA
  // section has a bare `<`, which in ordinary text is refused as starting no tag. The attributes
  // use single quotes.
  const std::string text =
      "<?xml version=\"1.0\"?>\n<!DOCTYPE svg [ <!ENTITY a \"b\"> ]>\n<!-- art -->\n" +
      Picture(
          "<defs><linearGradient id='g'><stop offset='0'/></linearGradient></defs>"
          "<g transform='translate(2 3)'><path d='M1 1L9 9z'/></g><![CDATA[ x < y ]]>");
  engine::sdl::SvgScan scan = ScanSvg(text, 100, 100);
  EXPECT_EQ(scan.problem, "");
  // The `<path>` is the one shape counted; the `<g>` around it and the gradient in `<defs>` add
  // nothing.
  EXPECT_EQ(scan.shapes, 1u) << "a stop in <defs> is no shape";
  EXPECT_EQ(ScanSvg(Picture(""), 100, 100).problem, "") << "a transparent sprite";
}

TEST(SvgScanTest, CoverageIsTheShapesBoundingBoxesUnderTheirScaleInPictures) {
  struct Case {
    const char* body;
    double coverage;
  };
  // Each expected value is the box area over 10000. The circle of radius 10 has a 20 by 20 box,
  // 400 / 10000 = 0.04. Under matrix(2 0 0 3 5 5) the 10 by 10 rectangle becomes 20 by 30, so
  // 0.06; the shift by 5 changes nothing. In `m10 10 30 0 0 20z` the pairs after the first are
  // relative lines, reaching (40,10) and (40,30), a 30 by 20 box. The polygon's 20 by 20 box
  // counts as 21 by 21.
  const Case cases[] = {
      {"<rect width='50' height='50'/>", 0.25},
      {"<rect width='500' height='500'/>", 1.0},  // at most the whole picture each
      {"<circle r='10'/>", 0.04},
      {"<ellipse rx='10' ry='5'/>", 0.02},
      {"<g transform='scale(2)'><rect width='10' height='10'/></g>", 0.04},
      {"<g transform='matrix(2 0 0 3 5 5)'><rect width='10' height='10'/></g>", 0.06},
      {"<path d='M10 10 h20 v20 h-20 z'/>", 0.04},
      {"<path d='m10 10 30 0 0 20z'/>", 0.06},
      {"<path d='M0 0C10 0 20 50 40 50'/>", 0.2},
      {"<polygon points='0,0 20,0 20,20'/>", 21.0 * 21 / 10000},  // grown by the stroke
      {"<defs><rect width='100' height='100'/></defs>", 0},
  };
  for (const Case& c : cases) {
    engine::sdl::SvgScan scan = ScanSvg(Picture(c.body), 100, 100);
    EXPECT_EQ(scan.problem, "") << c.body;
    // The tolerance only absorbs floating-point rounding; the smallest expected value above zero
    // is 0.02.
    EXPECT_NEAR(scan.coverage, c.coverage, 1e-9) << c.body;
  }
}

TEST(SvgScanTest, RefusesAPictureThatAsksMoreThanASpriteMay) {
  const std::string fullSize = "<rect width='100' height='100'/>";
  const std::string tiny = "<rect width='1' height='1'/>";
  // One full-size rectangle covers the picture exactly once, so with the limit of 250 this is 251
  // rectangles, the smallest whole number that goes over.
  const size_t overCoverage = static_cast<size_t>(engine::sdl::kMaxSvgCoverage) + 1;
  // The padding alone is as long as the byte limit, and the tags around it push the text over. It
  // sits in a comment so that it adds no elements and no coverage, and only the size check can
  // answer.
  const std::string huge = Picture("<!--" + std::string(engine::sdl::kMaxSvgBytes, ' ') + "-->");
  struct Case {
    std::string text;
    std::string problem;
  };
  // Each row breaks one limit and stays clear of the others. The 20000 tiny rectangles go over the
  // element limit because the `<svg>` itself counts too, while together they cover the picture
  // only about twice (20000 / 10000). The size problem has no line number, as it concerns the
  // whole text.
  const Case cases[] = {
      {Picture(Repeated(fullSize, overCoverage)),
       "line 1: its shapes cover more than 250 times the picture's area, more than a sprite may "
       "(the renderer would take seconds)"},
      {Picture(Repeated(tiny, engine::sdl::kMaxSvgElements)),
       "line 1: more than 20000 elements, more than a sprite may have"},
      {huge, std::to_string(huge.size()) + " bytes, more than the 2097152 a sprite may have"},
  };
  for (const Case& c : cases) {
    // A failure prints only the first 80 characters, because these texts run up to megabytes.
    EXPECT_EQ(ScanSvg(c.text, 100, 100).problem, c.problem) << c.text.substr(0, 80);
    std::string problem;
    EXPECT_FALSE(SvgDocument::Parse(c.text, &problem).has_value());
    EXPECT_EQ(problem, c.problem);
  }
  // 251 - 2 = 249 rectangles, one below the limit of 250.
  EXPECT_EQ(ScanSvg(Picture(Repeated(fullSize, overCoverage - 2)), 100, 100).problem, "")
      << "just under the limit is drawn";
}

// 7,000 full-size rectangles (0.3 MB) once held the renderer for most of a minute; now the
// frame shows the checker of a picture that cannot be drawn, and the log says why.
TEST(SvgScanTest, TheRendererRefusesAnOversizedPictureBeforeDrawingIt) {
  testing_support::TempDir content;
  std::filesystem::create_directories(content.path() / "art");
  std::ofstream(content.path() / "art" / "flood.svg", std::ios::binary)
      << R"(<svg xmlns="http://www.w3.org/2000/svg" width="720" height="1280">)"
      << "\n"
      << Repeated("<rect width='720' height='1280' fill='#123456'/>", 7000) << "</svg>";
  std::vector<std::string> errors;
  // The catalogue lists the picture without an error. It is refused only when the renderer first
  // needs it, so the scene below can still name it by its file stem, `flood`.
  engine::SpriteCatalog sprites = engine::SpriteCatalog::Scan(content.path() / "art", &errors);
  ASSERT_EQ(errors, std::vector<std::string>{});
  testing_support::EngineFixture fx;
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "Flood", "rect": {"size": [720, 1280]},
                              "components": [{"type": "Image", "sprite": "flood"}]}]})"));
  // Empties the log so that the count of exactly one below covers this render alone.
  engine::Log::Clear();
  engine::sdl::OffscreenRenderer renderer(sprites);
  // Rendering still succeeds: a sprite that cannot be drawn spoils its own image, not the frame.
  ASSERT_TRUE(renderer.Render(*fx.engine));
  EXPECT_EQ(engine::Log::Count("sprite 'flood' cannot be drawn: cannot draw "), 1u);
  EXPECT_TRUE(engine::Log::Contains(
      "flood.svg: line 2: its shapes cover more than 250 times the picture's area"));
  const auto pixel = renderer.PixelAt(10, 10);
  EXPECT_EQ(std::tuple(pixel.r, pixel.g, pixel.b), std::tuple(255, 0, 255)) << "the checker";
}

// The limits stop only what no artist draws: every picture of both stages and the shell keeps
// below half of each.
TEST(SvgScanTest, ShippedArtStaysWellWithinTheLimits) {
  namespace fs = std::filesystem;
  size_t pictures = 0, mostBytes = 0, mostElements = 0;
  // The three maxima are tracked separately, each with the name of its picture, as the largest
  // file need not be the one with the most elements or coverage. A tie keeps the picture met
  // first.
  double mostCoverage = 0;
  std::string largest, busiest, mostCovered;
  for (const auto& entry : fs::recursive_directory_iterator(fs::path(ESCAPE_CONTENT_DIR) / "art")) {
    if (entry.path().extension() != ".svg") continue;
    std::ifstream in(entry.path(), std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    std::string problem;
    auto doc = SvgDocument::Parse(text.str(), &problem);
    // An assertion rather than an expectation, because the next line reads the document. `Parse`
    // applies the full limits, so a picture over one of them stops the test here with its path and
    // reason.
    ASSERT_TRUE(doc.has_value()) << entry.path() << ": " << problem;
    const engine::sdl::SvgScan& scan = doc->Scan();
    ++pictures;
    const std::string name = entry.path().filename().string();
    if (text.str().size() > mostBytes) mostBytes = text.str().size(), largest = name;
    if (scan.elements > mostElements) mostElements = scan.elements, busiest = name;
    if (scan.coverage > mostCoverage) mostCoverage = scan.coverage, mostCovered = name;
  }
  // Printed on success too, so that the room left under each limit can be read from the test's
  // output.
  std::cout << pictures << " pictures; the largest " << largest << " (" << mostBytes
            << " bytes), the most elements " << busiest << " (" << mostElements
            << "), the most coverage " << mostCovered << " (" << mostCoverage << ")\n";
  // Without this check a wrong or empty folder would pass, since all three maxima would stay at
  // zero.
  EXPECT_GT(pictures, 500u) << "the art was found";
  EXPECT_LT(mostBytes, engine::sdl::kMaxSvgBytes / 2);
  EXPECT_LT(mostElements, engine::sdl::kMaxSvgElements / 2);
  EXPECT_LT(mostCoverage, engine::sdl::kMaxSvgCoverage / 2);
}

}  // namespace
