// Reading an SVG root's size and re-sizing it for stretched rasterising.
#include "engine/backends/sdl/svg_document.h"

#include <gtest/gtest.h>

using engine::sdl::SvgDocument;

namespace {

struct SizeCase {
  const char* text;
  float width, height;
};

class SvgSizeTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(SvgSizeTest, NaturalSizeComesFromWidthAndHeightElseTheViewBox) {
  auto doc = SvgDocument::Parse(GetParam().text);
  ASSERT_TRUE(doc.has_value()) << GetParam().text;
  EXPECT_FLOAT_EQ(doc->Width(), GetParam().width);
  EXPECT_FLOAT_EQ(doc->Height(), GetParam().height);
}

// Points become pixels at 96 / 72, so 72pt gives 96 and 36pt gives 48. Percentages count as no
// size, so that case falls back to the last two viewBox numbers, 40 and 30, here separated by
// commas.
INSTANTIATE_TEST_SUITE_P(
    Cases, SvgSizeTest,
    ::testing::Values(SizeCase{R"(<svg width="200" height="100"></svg>)", 200, 100},
                      SizeCase{R"(<svg width="200px" height='100px'/>)", 200, 100},
                      SizeCase{R"(<svg viewBox="0 0 400 300"></svg>)", 400, 300},
                      SizeCase{R"(<svg viewBox="10,10,40,30" width="100%" height="100%"></svg>)",
                               40, 30},
                      SizeCase{R"(<svg width="72pt" height="36pt"/>)", 96, 48},
                      SizeCase{R"(<?xml version="1.0"?><!-- art --><svg
                                   xmlns="http://www.w3.org/2000/svg" width="7" height="9"><g/></svg>)",
                               7, 9}));

TEST(SvgDocumentTest, RefusesTextWithoutARootOrASize) {
  EXPECT_FALSE(SvgDocument::Parse("not a picture").has_value());
  // The element name has to match whole: a tag that merely begins with "svg" is no root, even with
  // a valid size.
  EXPECT_FALSE(SvgDocument::Parse(R"(<svgx width="1" height="1"/>)").has_value());
  EXPECT_FALSE(SvgDocument::Parse(R"(<svg><rect/></svg>)").has_value());
  EXPECT_FALSE(SvgDocument::Parse(R"(<svg width="10" height="10")").has_value()) << "unclosed tag";
}

TEST(SvgDocumentTest, ResizedRootStretchesTheOriginalViewBoxToTheNewSize) {
  auto doc = SvgDocument::Parse(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="200" height="100" preserveAspectRatio="xMidYMid"><rect width="5"/></svg>)");
  ASSERT_TRUE(doc.has_value());
  // Width and height scale separately, here by 50 / 200 = 0.25 and 60 / 100 = 0.6, which needs
  // preserveAspectRatio="none" in place of the root's own value. The old size becomes the viewBox,
  // and the rect's width stays untouched because only the root tag is rewritten.
  std::string out = doc->ResizedTo(50, 60);
  EXPECT_EQ(
      out,
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="50" height="60" viewBox="0 0 200 100" )"
      R"(preserveAspectRatio="none"><rect width="5"/></svg>)");
}

TEST(SvgDocumentTest, ResizedRootKeepsAnExistingViewBox) {
  auto doc = SvgDocument::Parse(R"(<svg viewBox="0 0 40 20" fill="red"/>)");
  ASSERT_TRUE(doc.has_value());
  // The comparison is on exact text, so it also fixes the layout: other attributes such as fill
  // come first, the four sizing ones follow, and a self-closing root stays self-closing.
  EXPECT_EQ(
      doc->ResizedTo(8, 8),
      R"(<svg fill="red" width="8" height="8" viewBox="0 0 40 20" preserveAspectRatio="none"/>)");
}

}  // namespace
