// Screenshots' PNG files read back pixel for pixel, in one band of rows and in several.
#include "engine/backends/sdl/png_writer.h"

#include <fstream>
#include <iterator>

#include <gtest/gtest.h>
#include <zlib.h>

#include "engine/backends/sdl/sdl_handles.h"
#include "engine/backends/sdl/sdl_libraries.h"
#include "tests/unit/test_support.h"

namespace {

using engine::sdl::Image;
using engine::sdl::SurfacePtr;

// A picture whose every pixel differs from its neighbours, so a band out of place shows.
SurfacePtr Pattern(int width, int height, bool withAlpha) {
  SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888));
  for (int y = 0; y < height; ++y) {
    // The pitch counts bytes and may include padding, so the row offset is added to a byte pointer
    // before the cast to pixels.
    auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < width; ++x) {
      // Alpha reaches 0 on coloured pixels too: at x = 31, y = 39 it is 256 % 256 = 0 while red is
      // 93, so the comparison also demands that colour survives under full transparency.
      const Uint32 a = withAlpha ? static_cast<Uint32>((x * 7 + y) % 256) : 255;
      row[x] = a << 24 | static_cast<Uint32>((x * 3) % 256) << 16 |
               static_cast<Uint32>((y * 5) % 256) << 8 | static_cast<Uint32>((x ^ y) % 256);
    }
  }
  return s;
}

struct Case {
  const char* name;
  int width, height;
  bool withAlpha;
};

class PngWriterTest : public ::testing::TestWithParam<Case> {};

TEST_P(PngWriterTest, ReadsBackExactly) {
  const Case& c = GetParam();
  testing_support::TempDir dir;
  SurfacePtr picture = Pattern(c.width, c.height, c.withAlpha);
  const auto file = dir.path() / "shot.png";
  std::string error;
  ASSERT_TRUE(engine::sdl::WritePng(picture.get(), file, &error)) << error;

  // Every chunk's CRC holds (decoders differ in which they check).
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), {}};
  ASSERT_GT(bytes.size(), 8u);
  std::vector<std::string> types;
  // The walk starts after the 8-byte PNG signature. A chunk is a 4-byte length, a 4-byte type, the
  // data and a 4-byte CRC, hence 12 bytes besides the data: IHDR with its 13 data bytes takes 25,
  // putting the next chunk at 33.
  for (size_t at = 8; at + 12 <= bytes.size();) {
    // Reads a big-endian 32-bit number. Going through unsigned char keeps a byte of 0x80 or more
    // from being sign-extended over the higher bits.
    auto word = [&](size_t i) {
      return static_cast<uint32_t>(static_cast<unsigned char>(bytes[i])) << 24 |
             static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 1])) << 16 |
             static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 2])) << 8 |
             static_cast<uint32_t>(static_cast<unsigned char>(bytes[i + 3]));
    };
    const uint32_t length = word(at);
    // Must come before the type, data and CRC are read, as a wrong length would send those reads
    // past the end of the file's bytes.
    ASSERT_LE(at + 12 + length, bytes.size());
    types.push_back(bytes.substr(at + 4, 4));
    const auto* typeAndData = reinterpret_cast<const Bytef*>(bytes.data() + at + 4);
    // The CRC covers the type and the data but not the length field, so the sum starts 4 bytes
    // into the chunk and spans 4 + length.
    EXPECT_EQ(crc32(0, typeAndData, 4 + length), word(at + 8 + length)) << types.back();
    at += 12 + length;
  }
  // Exact equality also requires that the tallest picture still yields a single IDAT, with no
  // extra chunks around it.
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));

  SurfacePtr loaded(Image().Load(file.c_str()));
  ASSERT_TRUE(loaded) << IMG_GetError();
  // Checked on the surface as loaded, because the conversion below gives every picture an alpha
  // channel.
  EXPECT_EQ(SDL_ISPIXELFORMAT_ALPHA(loaded->format->format), c.withAlpha ? SDL_TRUE : SDL_FALSE)
      << "an opaque picture is written without alpha";
  // Both sides are now ARGB8888 and can be compared as whole words; a picture without alpha gets
  // 255, which is what Pattern stored.
  SurfacePtr back(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_ARGB8888, 0));
  ASSERT_EQ(back->w, c.width);
  ASSERT_EQ(back->h, c.height);
  // Mismatches are counted and checked once, since a check per pixel could print 120,000 failures
  // for the 120 x 1000 case.
  int wrong = 0;
  for (int y = 0; y < c.height; ++y) {
    for (int x = 0; x < c.width; ++x) {
      // Each surface uses its own pitch, divided by 4 to count pixels, as the two may pad their
      // rows differently.
      const Uint32 want = static_cast<const Uint32*>(picture->pixels)[y * picture->pitch / 4 + x];
      const Uint32 got = static_cast<const Uint32*>(back->pixels)[y * back->pitch / 4 + x];
      wrong += want != got;
    }
  }
  EXPECT_EQ(wrong, 0);
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngWriterTest,
                         ::testing::Values(Case{"OneRow", 5, 1, false},
                                           Case{"OneBand", 33, 40, true},
                                           Case{"ManyBands", 120, 1000, false},
                                           Case{"ManyBandsWithAlpha", 97, 701, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PngWriterErrors, AFileThatCannotBeMadeIsReported) {
  SurfacePtr picture = Pattern(4, 4, false);
  std::string error;
  EXPECT_FALSE(engine::sdl::WritePng(picture.get(), "/nonexistent-dir/shot.png", &error));
  EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
  EXPECT_FALSE(engine::sdl::WritePng(nullptr, "/tmp/never.png", &error));
}

TEST(PngWriterErrors, OtherPixelFormatsAreConverted) {
  testing_support::TempDir dir;
  SurfacePtr rgb(SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24));
  // Three different channel values, so swapped red and blue would show.
  SDL_FillRect(rgb.get(), nullptr, SDL_MapRGB(rgb->format, 10, 200, 30));
  std::string error;
  ASSERT_TRUE(engine::sdl::WritePng(rgb.get(), dir.path() / "rgb.png", &error)) << error;
  SurfacePtr back(Image().Load((dir.path() / "rgb.png").c_str()));
  ASSERT_TRUE(back);
  Uint8 r = 0, g = 0, b = 0;
  // With 3 bytes per pixel the 32-bit read also picks up a byte of the next pixel; the mask drops
  // it on a little-endian machine. The loaded surface's own format then decides which byte is
  // which channel.
  SDL_GetRGB(*static_cast<Uint32*>(back->pixels) & 0xFFFFFF, back->format, &r, &g, &b);
  EXPECT_EQ(r, 10);
  EXPECT_EQ(g, 200);
  EXPECT_EQ(b, 30);
}

}  // namespace
