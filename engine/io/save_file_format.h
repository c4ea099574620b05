// Encoding and decoding of one save file: typed entries inside a versioned, checksummed envelope.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// A value under one key: bool, UTF-8 text, or an ordered list of 32-bit signed integers.
using SaveValue = std::variant<bool, std::string, std::vector<int32_t>>;
// All entries of one save file, by key. Ordered, so equal entries always encode to equal bytes.
using SaveEntries = std::map<std::string, SaveValue, std::less<>>;

// The format this build writes; it reads every version up to this one. docs/save-format.md
// describes the layout.
inline constexpr int kSaveFormatVersion = 1;

// CRC-32 (IEEE 802.3, reflected polynomial 0xEDB88320), continuing from `crc`.
uint32_t Crc32(std::string_view bytes, uint32_t crc = 0);

// The complete file for `entries`. nullopt when a key or a text value is not valid UTF-8, which
// the file cannot carry exactly.
std::optional<std::string> EncodeSaveFile(const SaveEntries& entries);

enum class DecodeStatus {
  kOk,
  kDamaged,       // truncated, extended, bit-flipped, not a save file, or malformed entries
  kNewerVersion,  // an intact file of a later format: never to be read or replaced by this build
};

struct DecodedSaveFile {
  DecodeStatus status = DecodeStatus::kDamaged;
  SaveEntries entries;  // only when kOk
  int version = 0;      // the envelope's version, when the envelope could be read
  std::string problem;  // what is wrong, for the log; empty when kOk
};

// Never throws and accepts any bytes. The checksum is checked before the version, so a damaged
// version number reads as damage, never as a newer format.
DecodedSaveFile DecodeSaveFile(std::string_view bytes);

// Wraps an arbitrary entries text in an envelope with the right length and checksum. For tools
// and tests that craft files: the fuzzer reaches the entries parser through it, and tests build
// intact files of a future version with it.
std::string SealSaveFile(std::string_view entriesText, int version = kSaveFormatVersion);

}  // namespace engine
