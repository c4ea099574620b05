// 16-bit mono PCM WAV files: what the synthesiser writes and the mixer loads.
#include "engine/audio/wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <fstream>
#include <iterator>

namespace engine {
namespace {

// WAV numbers are little-endian, so 0x1234 is stored as 34 12; Put32 relies on this by writing its
// low half first.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v & 0xff));
  out.push_back(static_cast<uint8_t>((v >> 8) & 0xff));
}
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}
void PutTag(std::vector<uint8_t>& out, const char* tag) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

// Reads without a bounds check: the caller must know that `at + 1` lies inside the buffer.
uint32_t Get16(const std::vector<uint8_t>& in, size_t at) {
  return static_cast<uint32_t>(in[at]) | static_cast<uint32_t>(in[at + 1]) << 8;
}
uint32_t Get32(const std::vector<uint8_t>& in, size_t at) {
  return Get16(in, at) | Get16(in, at + 2) << 16;
}
// Checks the bounds itself, so a buffer too short for the tag simply does not match.
bool TagAt(const std::vector<uint8_t>& in, size_t at, const char* tag) {
  return at + 4 <= in.size() && std::memcmp(in.data() + at, tag, 4) == 0;
}

}  // namespace

std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate) {
  const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
  std::vector<uint8_t> out;
  out.reserve(44 + dataBytes);
  PutTag(out, "RIFF");
  // The RIFF size leaves out its own 8-byte header: 4 for WAVE, 24 for the format chunk and 8 for
  // the data header make 36. 100 samples give 200 data bytes, 236 here and a file of 244.
  Put32(out, 36 + dataBytes);
  PutTag(out, "WAVE");
  PutTag(out, "fmt ");
  Put32(out, 16);  // size of the PCM format block
  Put16(out, 1);   // PCM
  Put16(out, 1);   // mono
  Put32(out, static_cast<uint32_t>(sampleRate));
  Put32(out, static_cast<uint32_t>(sampleRate) * 2);  // bytes per second
  Put16(out, 2);                                      // bytes per frame
  Put16(out, 16);                                     // bits per sample
  PutTag(out, "data");
  Put32(out, dataBytes);
  for (float s : samples) {
    // Scaling by 32767 keeps both +1 and -1 within int16_t.
    long v = std::lround(std::clamp(s, -1.0f, 1.0f) * 32767.0f);
    Put16(out, static_cast<uint32_t>(static_cast<int16_t>(v)) & 0xffff);
  }
  return out;
}

// Walks the chunks from byte 12 and skips unknown ones by their size. The format chunk must come
// before the data chunk, and the first data chunk ends the walk.
std::optional<WavData> DecodeWav(const std::vector<uint8_t>& bytes) {
  if (!TagAt(bytes, 0, "RIFF") || !TagAt(bytes, 8, "WAVE")) return std::nullopt;
  WavData wav;
  bool haveFormat = false;
  size_t at = 12;
  while (at + 8 <= bytes.size()) {
    const uint32_t size = Get32(bytes, at + 4);
    const size_t body = at + 8;
    // The loop condition guarantees `body` is at most the buffer size, so the subtraction cannot
    // wrap and an oversized chunk is caught before its body is read.
    if (size > bytes.size() - body) return std::nullopt;
    if (TagAt(bytes, at, "fmt ")) {
      // The size test comes first because the fields read below, up to offset 15, must lie inside
      // the chunk.
      if (size < 16 || Get16(bytes, body) != 1 || Get16(bytes, body + 2) != 1 ||
          Get16(bytes, body + 14) != 16) {
        return std::nullopt;
      }
      wav.sampleRate = static_cast<int>(Get32(bytes, body + 4));
      haveFormat = true;
    } else if (TagAt(bytes, at, "data")) {
      if (!haveFormat) return std::nullopt;
      wav.samples.reserve(size / 2);
      // A lone last byte of an odd-sized chunk is dropped.
      for (size_t i = body; i + 1 < body + size; i += 2) {
        wav.samples.push_back(static_cast<int16_t>(Get16(bytes, i)) / 32767.0f);
      }
      return wav;
    }
    // A chunk of size 5 moves on by 6 bytes after its header.
    at = body + size + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

bool WriteWavFile(const std::filesystem::path& path, const std::vector<float>& samples,
                  int sampleRate, std::string& error) {
  const std::vector<uint8_t> bytes = EncodeWav(samples, sampleRate);
  std::filesystem::path temporary = path;
  temporary += ".tmp";
  {
    // The inner block closes the stream before the rename below. A failed open or write leaves the
    // stream in a failed state, so the one flush check covers those too.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    if (!out.flush()) {
      error = temporary.string() + ": cannot be written";
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    error = path.string() + ": " + ec.message();
    return false;
  }
  return true;
}

std::optional<WavData> ReadWavFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)),
                             std::istreambuf_iterator<char>());
  return DecodeWav(bytes);
}

}  // namespace engine
