// SDL_image and SDL_ttf opened at run time: a library or function that cannot be found is an
// error naming it, and the stand-in tables fail the way the libraries' own functions do.
#include "engine/backends/sdl/sdl_libraries.h"

#include <functional>
#include <string>

#include <gtest/gtest.h>

namespace {

using namespace engine::sdl;

struct OpenCase {
  const char* what;
  bool ttf;  // the SDL_ttf table, else SDL_image's
  const char* library;
  const char* error;  // empty: opens
};

class OpenApiTest : public testing::TestWithParam<OpenCase> {};

TEST_P(OpenApiTest, OpensOrNamesWhatIsMissing) {
  const OpenCase& c = GetParam();
  std::string error;
  bool ok;
  if (c.ttf) {
    TtfApi api;
    ok = OpenTtfApi(c.library, api, error);
    EXPECT_EQ(ok, api.Linked_Version && api.FontLineSkip);
  } else {
    ImageApi api;
    ok = OpenImageApi(c.library, api, error);
    EXPECT_EQ(ok, api.Linked_Version && api.SavePNG);
  }
  const std::string expected = c.error;
  EXPECT_EQ(ok, expected.empty()) << error;
  if (expected.empty()) {
    EXPECT_EQ(error, "");
  } else {
    EXPECT_NE(error.find(expected), std::string::npos) << error;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Libraries, OpenApiTest,
    testing::Values(
        OpenCase{"image", false, kImageLibrary, ""}, OpenCase{"ttf", true, kTtfLibrary, ""},
        OpenCase{"image_absent", false, "libSDL2_image-9.9.so.0",
                 "cannot open libSDL2_image-9.9.so.0"},
        OpenCase{"ttf_absent", true, "libSDL2_ttf-9.9.so.0", "cannot open libSDL2_ttf-9.9.so.0"},
        // A library that opens but holds none of the table's functions.
        OpenCase{"image_from_ttf", false, kTtfLibrary,
                 "libSDL2_ttf-2.0.so.0 has no IMG_Linked_Version"},
        OpenCase{"ttf_from_image", true, kImageLibrary,
                 "libSDL2_image-2.0.so.0 has no TTF_Linked_Version"},
        // The first function is there, the next is not.
        OpenCase{"image_partial", false, ESCAPE_PARTIAL_IMAGE_LIBRARY, "has no IMG_Load"},
        OpenCase{"image_from_sdl", false, "libSDL2-2.0.so.0", "has no IMG_Linked_Version"}),
    [](const testing::TestParamInfo<OpenCase>& info) { return info.param.what; });

// Each call of a stand-in table: whether it failed, and the library SDL_GetError should name.
struct StandInCase {
  const char* what;
  std::function<bool()> fails;
  const char* library;  // null: the call reports nothing (it has no error to give)
};

class StandInTest : public testing::TestWithParam<StandInCase> {};

TEST_P(StandInTest, FailsNamingTheLibrary) {
  const StandInCase& c = GetParam();
  SDL_ClearError();
  EXPECT_TRUE(c.fails());
  const std::string error = SDL_GetError();
  if (c.library) {
    EXPECT_NE(error.find(c.library), std::string::npos) << error;
  } else {
    EXPECT_EQ(error, "");
  }
}

const ImageApi& img = UnavailableImage();
const TtfApi& ttf = UnavailableTtf();

INSTANTIATE_TEST_SUITE_P(
    Tables, StandInTest,
    testing::Values(
        StandInCase{"img_version", [] { return img.Linked_Version() == nullptr; }, nullptr},
        StandInCase{"img_load", [] { return img.Load("a.png") == nullptr; }, kImageLibrary},
        StandInCase{"img_svg", [] { return img.LoadSizedSVG_RW(nullptr, 4, 4) == nullptr; },
                    kImageLibrary},
        StandInCase{"img_save", [] { return img.SavePNG(nullptr, "a.png") == -1; }, kImageLibrary},
        StandInCase{"ttf_version", [] { return ttf.Linked_Version() == nullptr; }, nullptr},
        StandInCase{"ttf_init", [] { return ttf.Init() == -1; }, kTtfLibrary},
        StandInCase{"ttf_open", [] { return ttf.OpenFontIndex("a.ttf", 12, 0) == nullptr; },
                    kTtfLibrary},
        StandInCase{"ttf_size", [] { return ttf.SetFontSize(nullptr, 12) == -1; }, kTtfLibrary},
        StandInCase{"ttf_glyph", [] { return ttf.GlyphIsProvided32(nullptr, 'a') == 0; }, nullptr},
        StandInCase{"ttf_render",
                    [] { return ttf.RenderUTF8_Blended(nullptr, "a", SDL_Color{}) == nullptr; },
                    kTtfLibrary},
        StandInCase{"ttf_measure",
                    [] {
                      int w = 0, h = 0;
                      return ttf.SizeUTF8(nullptr, "a", &w, &h) == -1;
                    },
                    kTtfLibrary},
        StandInCase{"ttf_line_skip", [] { return ttf.FontLineSkip(nullptr) == 0; }, nullptr},
        StandInCase{"ttf_release",
                    [] {
                      ttf.SetFontStyle(nullptr, TTF_STYLE_BOLD);
                      ttf.CloseFont(nullptr);
                      ttf.Quit();
                      return true;
                    },
                    nullptr}),
    [](const testing::TestParamInfo<StandInCase>& info) { return info.param.what; });

// The process's tables are the libraries themselves, of the major version compiled against.
TEST(ProcessTables, AreTheOpenedLibraries) {
  ASSERT_NE(Image().Linked_Version, UnavailableImage().Linked_Version);
  ASSERT_NE(Ttf().Linked_Version, UnavailableTtf().Linked_Version);
  EXPECT_EQ(Image().Linked_Version()->major, SDL_IMAGE_MAJOR_VERSION);
  EXPECT_EQ(Ttf().Linked_Version()->major, SDL_TTF_MAJOR_VERSION);
  EXPECT_EQ(&Image(), &Image());
}

}  // namespace
