// Rasterising a frame's pictures ahead: the same pictures as drawing them one at a time.
#include "engine/backends/sdl/sprite_cache.h"

#include <array>
#include <filesystem>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "tests/unit/sdl/render_support.h"
#include "tests/unit/test_support.h"

namespace {

namespace fs = std::filesystem;
using engine::sdl::RendererPtr;
using engine::sdl::SpriteCache;
using engine::sdl::SurfacePtr;

constexpr size_t kTextureBudget = 16u << 20;
constexpr int kCanvas = 320;

struct Wanted {
  std::string sprite;
  std::vector<std::string> files;  // under the fixture art
  int width, height;
};

// One frame's pictures: several layers over one another, layers shared between pictures, one
// file at two sizes, the same picture asked twice, a file that cannot be drawn, an odd size.
const std::vector<Wanted> kFrame = {
    {"room", {"room.svg"}, 300, 200},
    {"chest_open", {"chest_closed.svg", "chest_lid.svg"}, 120, 90},
    {"chest_closed", {"chest_closed.svg"}, 120, 90},
    {"key", {"key.svg"}, 64, 64},
    {"key", {"key.svg"}, 33, 17},
    {"broken", {"broken.svg"}, 40, 40},
    {"room", {"room.svg"}, 300, 200},
    {"panel_over_room", {"room.svg", "panel.svg", "arrow.svg"}, 257, 131},
};

// What a picture came out as: its sizes and the pixels of its texture, or why it failed.
struct Drawn {
  std::string error;
  int width = 0, height = 0;
  std::array<int, 4> crop{};  // x, y, w, h
  bool opaque = false;
  std::vector<Uint32> pixels;
  friend bool operator==(const Drawn&, const Drawn&) = default;
};

class Painter {
 public:
  Painter(const fs::path& art, size_t layerBudget)
      : art_(art),
        canvas_(SDL_CreateRGBSurfaceWithFormat(0, kCanvas, kCanvas, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(canvas_.get())),
        cache_(renderer_.get(), kTextureBudget, layerBudget) {
    layers_.reserve(kFrame.size());
    for (const Wanted& w : kFrame) {
      std::vector<fs::path>& paths = layers_.emplace_back();
      for (const std::string& f : w.files) paths.push_back(art_ / f);
    }
  }

  void PrepareFrame() {
    std::vector<SpriteCache::Request> requests;
    for (size_t i = 0; i < kFrame.size(); ++i)
      requests.push_back({kFrame[i].sprite, &layers_[i], kFrame[i].width, kFrame[i].height});
    cache_.PrepareMany(requests);
  }

  Drawn Get(size_t i) {
    Drawn out;
    const SpriteCache::Picture* picture =
        cache_.Get(kFrame[i].sprite, layers_[i], kFrame[i].width, kFrame[i].height, &out.error);
    if (!picture) return out;
    const SDL_Rect& crop = picture->crop;
    out = {"", picture->width, picture->height, {crop.x, crop.y, crop.w, crop.h}, picture->opaque,
           {}};
    if (!picture->texture) return out;  // nothing inked
    // The texture copied as it is onto a cleared canvas, then read back.
    SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, 0);
    SDL_RenderClear(renderer_.get());
    SDL_SetTextureBlendMode(picture->texture, SDL_BLENDMODE_NONE);
    const SDL_Rect at{0, 0, picture->crop.w, picture->crop.h};
    SDL_RenderCopy(renderer_.get(), picture->texture, nullptr, &at);
    SDL_RenderFlush(renderer_.get());
    for (int y = 0; y < at.h; ++y) {
      const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(canvas_->pixels) +
                                                        y * canvas_->pitch);
      out.pixels.insert(out.pixels.end(), row, row + at.w);
    }
    return out;
  }

  SpriteCache& Cache() { return cache_; }

 private:
  fs::path art_;
  SurfacePtr canvas_;
  RendererPtr renderer_;
  SpriteCache cache_;
  std::vector<std::vector<fs::path>> layers_;  // kept alive for the requests
};

class PrepareManyTest : public ::testing::TestWithParam<size_t> {};

// Each picture drawn after the whole frame was prepared equals the same picture drawn by a cache
// that prepared nothing, whatever the layer budget (a budget smaller than one layer drops every
// layer after the frame). The art is removed before drawing: a picture the frame asked for must
// be made by then, not rasterised again.
TEST_P(PrepareManyTest, GivesThePicturesDrawingThemOneByOneGives) {
  testing_support::TempDir copy;
  fs::copy(sdl_testing::FixtureDir() / "art", copy.path(), fs::copy_options::recursive);
  Painter ahead(copy.path(), GetParam());
  Painter plain(sdl_testing::FixtureDir() / "art", GetParam());
  ASSERT_TRUE(plain.Cache().Placeholder() != nullptr);  // the renderer works
  ahead.PrepareFrame();
  for (const Wanted& w : kFrame) {
    for (const std::string& f : w.files) fs::remove(copy.path() / f);
  }
  for (size_t i = 0; i < kFrame.size(); ++i) {
    SCOPED_TRACE(kFrame[i].sprite + " at " + std::to_string(kFrame[i].width) + " x " +
                 std::to_string(kFrame[i].height));
    Drawn expected = plain.Get(i), got = ahead.Get(i);
    if (kFrame[i].sprite == "broken") {
      EXPECT_FALSE(expected.error.empty());
      EXPECT_FALSE(got.error.empty());
      continue;  // the reason names the file's own path, which differs
    }
    ASSERT_TRUE(expected.error.empty()) << expected.error;
    ASSERT_TRUE(got.error.empty()) << got.error;
    EXPECT_EQ(got.width, kFrame[i].width);
    EXPECT_FALSE(got.pixels.empty());
    EXPECT_TRUE(got == expected);
  }
}

INSTANTIATE_TEST_SUITE_P(LayerBudgets, PrepareManyTest,
                         ::testing::Values(size_t{8} << 20, size_t{1}));

// A file that cannot be drawn fails its own picture only, once: the frame's other pictures are
// made, and a later frame asking for it again gets the same reason without reading it.
TEST(PrepareManyFailures, ABrokenFileFailsOnlyItsPictureAndIsNotReadAgain) {
  testing_support::TempDir copy;
  fs::copy(sdl_testing::FixtureDir() / "art", copy.path(), fs::copy_options::recursive);
  Painter painter(copy.path(), size_t{8} << 20);
  painter.PrepareFrame();
  const size_t broken = 5;
  ASSERT_EQ(kFrame[broken].sprite, "broken");
  const std::string first = painter.Get(broken).error;
  EXPECT_NE(first.find("broken.svg"), std::string::npos) << first;
  fs::copy_file(copy.path() / "key.svg", copy.path() / "broken.svg",
                fs::copy_options::overwrite_existing);
  painter.PrepareFrame();
  EXPECT_EQ(painter.Get(broken).error, first);
  for (size_t i = 0; i < kFrame.size(); ++i) {
    if (i != broken) {
      EXPECT_TRUE(painter.Get(i).error.empty()) << kFrame[i].sprite;
    }
  }
}

}  // namespace
