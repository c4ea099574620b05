// Frames written as PNG files.
#include "engine/backends/sdl/png_writer.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <thread>
#include <vector>

#include <zlib.h>

#include "engine/backends/sdl/sdl_handles.h"

namespace engine::sdl {
namespace {

// Rows a strip holds at least: below this a thread costs more than it saves.
constexpr int kMinStripRows = 64;
// Upper limit on strips, and so on threads, however many cores there are.
constexpr unsigned kMaxStrips = 8;
constexpr Uint8 kFilterUp = 2;

// Decides between RGB and RGBA output; the first pixel with alpha below 255 settles it. Rows are
// reached through the pitch, since they may be padded.
bool Opaque(const SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    const auto* row =
        reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < s->w; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

// One band of rows, filtered and deflated on its own thread. Bands end on a sync flush (the last
// on the stream's end), so their outputs, laid end to end, are one deflate stream; the checksums
// are combined afterwards.
struct Strip {
  int firstRow = 0, rows = 0;
  std::vector<Uint8> raw;         // filter byte and samples of each row
  std::vector<Uint8> compressed;  // deflate data, no zlib header
  // The checksums of no data, which are also the values zlib starts from.
  uLong adler = 1, crc = 0;
  // Stays false unless Deflate completes, so a strip that failed early is noticed by Encode.
  bool ok = false;
};

void FilterRows(const SDL_Surface* s, bool opaque, Strip& strip) {
  const size_t channels = opaque ? 3 : 4;
  // One filter byte plus the samples: an opaque row of 720 pixels takes 1 + 720 * 3 = 2161 bytes.
  // Encode repeats this sum when it combines the Adler-32 values, so the two must agree.
  const size_t rowBytes = 1 + static_cast<size_t>(s->w) * channels;
  strip.raw.resize(rowBytes * static_cast<size_t>(strip.rows));
  // PNG treats the row above the picture as zeros, so the first row is stored unchanged.
  const std::vector<Uint32> none(static_cast<size_t>(s->w), 0);
  auto row = [s](int y) {
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
  };
  for (int r = 0; r < strip.rows; ++r) {
    const int y = strip.firstRow + r;
    const Uint32* here = row(y);
    // Depends on the picture's row, not the strip's: a strip's first row is still filtered against
    // the last row of the strip before, because a decoder sees one continuous image.
    const Uint32* above = y > 0 ? row(y - 1) : none.data();
    Uint8* out = strip.raw.data() + rowBytes * static_cast<size_t>(r);
    *out++ = kFilterUp;  // each sample less the one above: flat areas become runs of zeros
    for (int x = 0; x < s->w; ++x) {
      // The differences wrap modulo 256: 0x10 below 0x20 is stored as 0xF0, and a decoder adding
      // 0x20 gets 0x10 back. The casts drop the bits of the neighbouring channels.
      const Uint32 p = here[x], q = above[x];
      *out++ = static_cast<Uint8>((p >> 16) - (q >> 16));
      *out++ = static_cast<Uint8>((p >> 8) - (q >> 8));
      *out++ = static_cast<Uint8>(p - q);
      if (!opaque) *out++ = static_cast<Uint8>((p >> 24) - (q >> 24));
    }
  }
}

void Deflate(Strip& strip, bool last) {
  z_stream z{};
  // Negative window bits ask for raw deflate without header or checksum, so the strips can be
  // joined; Encode writes one zlib header and trailer around them all.
  if (deflateInit2(&z, Z_BEST_SPEED, Z_DEFLATED, -15, 8, Z_DEFAULT_STRATEGY) != Z_OK) return;
  strip.compressed.resize(deflateBound(&z, static_cast<uLong>(strip.raw.size())) + 16);
  z.next_in = strip.raw.data();
  z.avail_in = static_cast<uInt>(strip.raw.size());
  z.next_out = strip.compressed.data();
  z.avail_out = static_cast<uInt>(strip.compressed.size());
  const int result = deflate(&z, last ? Z_FINISH : Z_SYNC_FLUSH);
  // A finished stream reports Z_STREAM_END; a sync flush reports Z_OK, and must also have taken in
  // all of the input.
  strip.ok = last ? result == Z_STREAM_END : result == Z_OK && z.avail_in == 0;
  strip.compressed.resize(strip.compressed.size() - z.avail_out);
  deflateEnd(&z);
  // Adler-32 covers the uncompressed rows, as the zlib trailer demands, while the CRC covers the
  // compressed bytes that the PNG chunk stores.
  strip.adler = adler32(1, strip.raw.data(), static_cast<uInt>(strip.raw.size()));
  strip.crc = crc32(0, strip.compressed.data(), static_cast<uInt>(strip.compressed.size()));
  strip.raw = {};
}

void PutBigEndian(std::vector<Uint8>& out, uLong v) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<Uint8>(v >> shift));
}

bool WriteAll(std::FILE* f, const Uint8* bytes, size_t size) {
  return std::fwrite(bytes, 1, size, f) == size;
}
bool WriteAll(std::FILE* f, const std::vector<Uint8>& bytes) {
  return WriteAll(f, bytes.data(), bytes.size());
}

bool WriteBigEndian(std::FILE* f, uLong v) {
  const std::array<Uint8, 4> bytes{static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16),
                                   static_cast<Uint8>(v >> 8), static_cast<Uint8>(v)};
  return WriteAll(f, bytes.data(), bytes.size());
}

// A chunk's length and type; returns the CRC of the type, which the data's CRC continues.
bool WriteChunkHead(std::FILE* f, const char type[4], size_t length, uLong& crc) {
  const auto* typeBytes = reinterpret_cast<const Uint8*>(type);
  crc = crc32(0, typeBytes, 4);
  return WriteBigEndian(f, static_cast<uLong>(length)) && WriteAll(f, typeBytes, 4);
}

bool WriteChunk(std::FILE* f, const char type[4], const std::vector<Uint8>& data) {
  uLong crc = 0;
  if (!WriteChunkHead(f, type, data.size(), crc)) return false;
  // zlib takes a null buffer as a request for the initial CRC: an empty chunk adds nothing.
  if (!data.empty()) crc = crc32(crc, data.data(), static_cast<uInt>(data.size()));
  return WriteAll(f, data) && WriteBigEndian(f, crc);
}

bool Encode(std::FILE* f, const SDL_Surface* argb, bool opaque) {
  // hardware_concurrency may return 0 when the count is unknown; at least 1 keeps the clamp's
  // bounds in order.
  const unsigned threads = std::max(1u, std::thread::hardware_concurrency());
  // With eight or more threads, 1280 rows give min(20, 8) = 8 strips; 100 rows give a single
  // strip.
  const int count =
      std::clamp(argb->h / kMinStripRows, 1, static_cast<int>(std::min(threads, kMaxStrips)));
  std::vector<Strip> strips(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    // Each strip starts where the one before ends, so rounding loses no row: 200 rows in 3 strips
    // start at 0, 66 and 133 and hold 66, 67 and 67.
    strips[static_cast<size_t>(i)].firstRow = argb->h * i / count;
    strips[static_cast<size_t>(i)].rows = argb->h * (i + 1) / count - argb->h * i / count;
  }
  {
    // The jthreads join at the end of this block, so all strips are complete before they are read
    // below. Each worker writes only its own strip and just reads the surface.
    std::vector<std::jthread> workers;
    for (size_t i = 1; i < strips.size(); ++i) {
      // i is captured by value because the loop changes it while the workers run.
      workers.emplace_back([&, i] {
        FilterRows(argb, opaque, strips[i]);
        Deflate(strips[i], i + 1 == strips.size());
      });
    }
    // The calling thread does the first strip itself, so a single strip starts no thread.
    FilterRows(argb, opaque, strips[0]);
    Deflate(strips[0], strips.size() == 1);
  }

  static constexpr Uint8 kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (std::fwrite(kSignature, 1, sizeof kSignature, f) != sizeof kSignature) return false;
  std::vector<Uint8> header;
  PutBigEndian(header, static_cast<uLong>(argb->w));
  PutBigEndian(header, static_cast<uLong>(argb->h));
  // Bit depth 8, colour type 2 (RGB) or 6 (RGBA), then the standard compression and filter methods
  // and no interlacing.
  header.insert(header.end(), {8, static_cast<Uint8>(opaque ? 2 : 6), 0, 0, 0});
  if (!WriteChunk(f, "IHDR", header)) return false;

  // IDAT: the zlib header, the strips' deflate data, the Adler-32 of all rows.
  size_t deflated = 0;
  uLong adler = 1;
  for (const Strip& s : strips) {
    if (!s.ok) return false;
    deflated += s.compressed.size();
    // Combining needs the uncompressed length of the strip being appended; it is computed from the
    // rows because Deflate has already emptied raw.
    adler = adler32_combine(
        adler, s.adler,
        static_cast<z_off_t>(static_cast<size_t>(s.rows) *
                             (1 + static_cast<size_t>(argb->w) * (opaque ? 3 : 4))));
  }
  const std::vector<Uint8> zlibHeader{0x78, 0x01};  // deflate, 32 KiB window, fastest
  std::vector<Uint8> trailer;
  PutBigEndian(trailer, adler);
  uLong crc = 0;
  // The length comes before the data in a chunk, which is why every strip is compressed before any
  // of IDAT is written.
  if (!WriteChunkHead(f, "IDAT", zlibHeader.size() + deflated + trailer.size(), crc)) return false;
  // The CRC has to take in the parts in the order they are written: type, zlib header, strips,
  // trailer.
  crc = crc32(crc, zlibHeader.data(), static_cast<uInt>(zlibHeader.size()));
  for (const Strip& s : strips)
    crc = crc32_combine(crc, s.crc, static_cast<z_off_t>(s.compressed.size()));
  crc = crc32(crc, trailer.data(), static_cast<uInt>(trailer.size()));
  if (!WriteAll(f, zlibHeader)) return false;
  for (const Strip& s : strips) {
    if (!WriteAll(f, s.compressed)) return false;
  }
  if (!WriteAll(f, trailer) || !WriteBigEndian(f, crc)) return false;
  return WriteChunk(f, "IEND", {});
}

}  // namespace

bool WritePng(SDL_Surface* surface, const std::filesystem::path& file, std::string* error) {
  auto fail = [&](const std::string& why) {
    if (error) *error = "cannot write " + file.string() + ": " + why;
    return false;
  };
  if (!surface || surface->w <= 0 || surface->h <= 0) return fail("no picture");
  // Owns the converted copy, if one is needed, until the function returns; argb points at
  // whichever surface is encoded.
  SurfacePtr converted;
  SDL_Surface* argb = surface;
  // The encoder reads pixels as 32-bit values with alpha in the top byte, so other formats are
  // converted first.
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    converted.reset(SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0));
    if (!converted) return fail(SDL_GetError());
    argb = converted.get();
  }
  if (SDL_MUSTLOCK(argb) && SDL_LockSurface(argb) != 0) return fail(SDL_GetError());
  std::FILE* out = std::fopen(file.c_str(), "wb");
  bool written = false;
  if (out) {
    written = Encode(out, argb, Opaque(argb));
    // Closing flushes buffered data, so a full disk may show up only here. fclose stands first so
    // that the file is closed even when encoding failed.
    written = std::fclose(out) == 0 && written;
  }
  if (SDL_MUSTLOCK(argb)) SDL_UnlockSurface(argb);
  // Kept apart from the failure below: a file that could not be opened is not removed.
  if (!out) return fail("cannot open the file");
  if (!written) {
    std::error_code ec;
    std::filesystem::remove(file, ec);  // no half-written picture left behind
    return fail("the file could not be completed");
  }
  return true;
}

}  // namespace engine::sdl
