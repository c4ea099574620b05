// Encoding and decoding of one save file.
#include "engine/io/save_file_format.h"

#include <array>
#include <charconv>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// The envelope. Every format version keeps it exactly, so any build can tell a damaged file from
// one of a later version: the checksum covers the whole file, the version included.
constexpr std::string_view kHeadFormat = R"({"format":"escape-save","version":)";
// SealSaveFile writes these pieces and DecodeSaveFile matches them byte for byte, so even an added
// space would make existing files read as damaged.
constexpr std::string_view kHeadLength = R"(,"length":)";
constexpr std::string_view kHeadCrc = R"(,"crc32":")";
constexpr std::string_view kHeadEntries = R"(","entries":)";
constexpr std::string_view kTail = "}\n";
constexpr size_t kCrcDigits = 8;
// As wide as the real digits, so sealing can overwrite it in place without shifting the bytes
// after it.
constexpr std::string_view kCrcPlaceholder = "00000000";

// Each entry is its index put through eight single-bit steps, which lets Crc32 take a whole byte
// at a time. Index 128, for example, shifts down to 1 in seven steps, and the eighth gives
// 0xEDB88320.
constexpr std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t i = 0; i < 256; ++i) {
    uint32_t c = i;
    for (int bit = 0; bit < 8; ++bit) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[i] = c;
  }
  return table;
}
constexpr std::array<uint32_t, 256> kCrcTable = MakeCrcTable();

// The checksum of a file with its checksum digits (at `crcAt`) read as the placeholder.
uint32_t EnvelopeCrc(std::string_view file, size_t crcAt) {
  // The three calls chain into one checksum over prefix, placeholder and rest. The file must reach
  // at least kCrcDigits past `crcAt`, or the last substr throws; DecodeSaveFile makes sure of it
  // by reading the digits first.
  uint32_t crc = Crc32(file.substr(0, crcAt));
  crc = Crc32(kCrcPlaceholder, crc);
  return Crc32(file.substr(crcAt + kCrcDigits), crc);
}

// A 64-bit value takes at most 20 characters with its sign, so the buffer always suffices and `ec`
// needs no check.
void AppendInt(std::string& out, long long value) {
  char digits[24];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, value);
  out.append(digits, end);
}

// Keys and texts in messages, cut short: a damaged file can hold a megabyte of key.
std::string Quoted(std::string_view text) {
  constexpr size_t kShown = 40;
  std::string quoted(1, '"');
  quoted.append(text.substr(0, kShown));
  quoted.append(text.size() > kShown ? "...\"" : "\"");
  return quoted;
}

// Reads the fixed-layout header one piece at a time.
class HeaderCursor {
 public:
  explicit HeaderCursor(std::string_view bytes) : bytes_(bytes) {}
  size_t Position() const { return pos_; }

  // Moves on only after a match. Near the end substr returns fewer bytes, so a truncated header
  // simply fails to compare.
  bool Literal(std::string_view expected) {
    if (bytes_.substr(pos_, expected.size()) != expected) return false;
    pos_ += expected.size();
    return true;
  }
  // A canonical decimal (no sign, no leading zero) of at most 10 digits.
  bool Number(uint64_t& value) {
    // Ten digits cannot overflow 64 bits. An eleventh stays unread and makes the Literal that
    // follows fail. "0" passes, while "007" is refused, so a number has one spelling.
    size_t start = pos_;
    value = 0;
    while (pos_ < bytes_.size() && pos_ - start < 10 && bytes_[pos_] >= '0' && bytes_[pos_] <= '9')
      value = value * 10 + static_cast<uint64_t>(bytes_[pos_++] - '0');
    size_t digits = pos_ - start;
    return digits > 0 && !(digits > 1 && bytes_[start] == '0');
  }
  // Eight lower-case hexadecimal digits.
  bool Hex8(uint32_t& value) {
    // `pos_` never passes the end, so the subtraction cannot wrap.
    if (bytes_.size() - pos_ < kCrcDigits) return false;
    value = 0;
    for (size_t i = 0; i < kCrcDigits; ++i) {
      char c = bytes_[pos_ + i];
      uint32_t nibble;
      if (c >= '0' && c <= '9') {
        nibble = static_cast<uint32_t>(c - '0');
      } else if (c >= 'a' && c <= 'f') {
        nibble = static_cast<uint32_t>(c - 'a' + 10);
      } else {
        return false;
      }
      value = value << 4 | nibble;
    }
    pos_ += kCrcDigits;
    return true;
  }

 private:
  std::string_view bytes_;
  size_t pos_ = 0;
};

// A SAX handler that accepts exactly one object of key: bool | string | [int32...] and stops at
// the first token outside that shape, so hostile nesting costs nothing.
class EntriesReader {
 public:
  using json = nlohmann::json;

  SaveEntries entries;
  std::string problem;
  bool complete = false;

  bool null() { return Reject("null is not a save value"); }
  bool boolean(bool value) {
    // Depth 1 is the one place for a bool or a text. At depth 0 the same Reject reports that the
    // entries are not an object.
    if (depth_ != 1) return Reject("a bool inside a list");
    return Put(SaveValue(value));
  }
  bool number_integer(json::number_integer_t value) { return Element(value); }
  bool number_unsigned(json::number_unsigned_t value) {
    // Must come before the cast: 18446744073709551615 would turn into -1 and pass the range check
    // in Element.
    if (value > static_cast<uint64_t>(INT32_MAX)) return Reject("a number outside 32 bits");
    return Element(static_cast<int64_t>(value));
  }
  // The parser also delivers 1.0, 1e3 and integers too large for 64 bits here, so those are
  // refused too.
  bool number_float(json::number_float_t, const json::string_t&) {
    return Reject("a fractional number");
  }
  bool string(json::string_t& value) {
    if (depth_ != 1) return Reject("a text inside a list");
    return Put(SaveValue(std::move(value)));
  }
  bool binary(json::binary_t&) { return Reject("binary data"); }
  bool start_object(std::size_t) {
    if (depth_ != 0) return Reject("a nested object");
    depth_ = 1;
    return true;
  }
  bool key(json::string_t& key) {
    // Kept until the next key, since Put needs it once a list has closed and Reject names it in
    // messages.
    key_ = std::move(key);
    return true;
  }
  bool end_object() {
    depth_ = 0;
    // Nested objects are refused at their start, so this is the end of the outer one.
    complete = true;
    return true;
  }
  bool start_array(std::size_t) {
    if (depth_ != 1) return Reject("a nested list");
    depth_ = 2;
    // end_array moves the list away, which leaves its content unspecified, so it is emptied before
    // reuse.
    list_.clear();
    return true;
  }
  bool end_array() {
    depth_ = 1;
    return Put(SaveValue(std::move(list_)));
  }
  bool parse_error(std::size_t position, const std::string&, const nlohmann::detail::exception&) {
    problem =
        "the entries are not valid JSON (byte " + std::to_string(position) + " of the entries)";
    return false;
  }

 private:
  bool Reject(const std::string& what) {
    problem = depth_ == 0 ? "the entries are not one JSON object"
                          : "entry " + Quoted(key_) + " holds " + what;
    return false;
  }
  bool Element(int64_t value) {
    if (depth_ != 2) return Reject("a number outside a list");
    if (value < INT32_MIN || value > INT32_MAX) return Reject("a number outside 32 bits");
    list_.push_back(static_cast<int32_t>(value));
    return true;
  }
  bool Put(SaveValue value) {
    // emplace does not overwrite, so a repeated key is noticed here and fails the whole file
    // rather than letting one of the values win silently.
    if (!entries.emplace(key_, std::move(value)).second)
      return Reject("a second value (the key repeats)");
    return true;
  }

  int depth_ = 0;  // 0 outside the entries, 1 in the entries object, 2 in a list
  std::string key_;
  std::vector<int32_t> list_;
};

// `version` stays 0 unless the envelope has passed its checks; failures in the entries pass the
// real one.
DecodedSaveFile Damaged(std::string problem, int version = 0) {
  DecodedSaveFile result;
  result.status = DecodeStatus::kDamaged;
  result.version = version;
  result.problem = std::move(problem);
  return result;
}

void AppendValue(std::string& out, const SaveValue& value) {
  if (const bool* b = std::get_if<bool>(&value)) {
    out += *b ? "true" : "false";
  } else if (const std::string* s = std::get_if<std::string>(&value)) {
    // dump() escapes the text and throws on invalid UTF-8, which EncodeSaveFile turns into
    // nullopt.
    out += nlohmann::json(*s).dump();
  } else {
    out += '[';
    const auto& list = std::get<std::vector<int32_t>>(value);
    for (size_t i = 0; i < list.size(); ++i) {
      if (i > 0) out += ',';
      AppendInt(out, list[i]);
    }
    out += ']';
  }
}

}  // namespace

// The inversions on entry and exit cancel between chained calls, so Crc32(b, Crc32(a)) equals the
// checksum of a followed by b. Empty input returns `crc` unchanged.
uint32_t Crc32(std::string_view bytes, uint32_t crc) {
  crc = ~crc;
  for (unsigned char byte : bytes) crc = kCrcTable[(crc ^ byte) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

// Builds the file with placeholder digits, takes the checksum of that, then writes the real digits
// over the placeholder. The entries text goes in unchecked, so its validity is up to the caller.
std::string SealSaveFile(std::string_view entriesText, int version) {
  std::string file;
  file.reserve(entriesText.size() + 96);
  file += kHeadFormat;
  AppendInt(file, version);
  file += kHeadLength;
  AppendInt(file, static_cast<long long>(entriesText.size()));
  file += kHeadCrc;
  size_t crcAt = file.size();
  file += kCrcPlaceholder;
  file += kHeadEntries;
  file += entriesText;
  file += kTail;

  uint32_t crc = EnvelopeCrc(file, crcAt);
  static constexpr char kHex[] = "0123456789abcdef";
  // The highest four bits come first, with shifts 28, 24 and so on down to 0, so 0x1f becomes
  // "0000001f", the order Hex8 reads back.
  for (size_t i = 0; i < kCrcDigits; ++i) file[crcAt + i] = kHex[(crc >> (28 - 4 * i)) & 0xF];
  return file;
}

std::optional<std::string> EncodeSaveFile(const SaveEntries& entries) {
  // One entry a line, so a save file reads well and diffs well.
  std::string body = "{";
  try {
    bool first = true;
    for (const auto& [key, value] : entries) {
      body += first ? "\n" : ",\n";
      first = false;
      body += nlohmann::json(key).dump();
      body += ':';
      AppendValue(body, value);
    }
  } catch (const nlohmann::json::exception&) {
    return std::nullopt;  // invalid UTF-8 in a key or a text
  }
  // An empty map gives "{}"; one true bool under "done" gives "{", then "done":true on its own
  // line, then "}". The line breaks count towards the length and the checksum.
  body += entries.empty() ? "}" : "\n}";
  return SealSaveFile(body);
}

DecodedSaveFile DecodeSaveFile(std::string_view bytes) {
  // The envelope, piece by piece.
  HeaderCursor cursor(bytes);
  uint64_t version = 0;
  uint64_t length = 0;
  uint32_t storedCrc = 0;
  if (!cursor.Literal(kHeadFormat))
    return Damaged("not a save file (the header is missing or damaged)");
  if (!cursor.Number(version) || !cursor.Literal(kHeadLength) || !cursor.Number(length) ||
      !cursor.Literal(kHeadCrc)) {
    return Damaged("the header is damaged");
  }
  // Taken before Hex8 moves the cursor, because EnvelopeCrc needs to know where the digits begin.
  size_t crcAt = cursor.Position();
  if (!cursor.Hex8(storedCrc) || !cursor.Literal(kHeadEntries))
    return Damaged("the header is damaged");
  size_t entriesAt = cursor.Position();

  // Length, then checksum: a truncated file gets the clearer message.
  size_t expected = entriesAt + length + kTail.size();
  // The length is also tested by itself, so a huge value whose sum wraps in a 32-bit size_t cannot
  // pass as a match.
  if (length > bytes.size() || bytes.size() != expected) {
    return Damaged("the file holds " + std::to_string(bytes.size()) +
                   " bytes where its header announces " + std::to_string(expected) +
                   " (truncated or extended)");
  }
  // The exact size match above guarantees that the file is long enough for this substr.
  if (bytes.substr(bytes.size() - kTail.size()) != kTail)
    return Damaged("the end of the file is damaged");
  uint32_t actualCrc = EnvelopeCrc(bytes, crcAt);
  if (actualCrc != storedCrc)
    return Damaged("the checksum does not match the content (the file is damaged)");

  int fileVersion = static_cast<int>(version);
  if (version == 0) return Damaged("format version 0 does not exist");
  // Decided before the entries are parsed, as a later format may lay them out differently.
  if (version > static_cast<uint64_t>(kSaveFormatVersion)) {
    DecodedSaveFile newer;
    newer.status = DecodeStatus::kNewerVersion;
    newer.version = fileVersion;
    newer.problem = "written in save format " + std::to_string(version) +
                    " by a newer version of the game; " + "this build reads formats up to " +
                    std::to_string(kSaveFormatVersion);
    return newer;
  }

  // Entries: the one layout of version 1.
  EntriesReader reader;
  std::string_view entriesText = bytes.substr(entriesAt, length);
  bool parsed = false;
  try {
    // The final `true` asks for strict parsing, so anything but whitespace after the closing brace
    // is an error.
    parsed =
        nlohmann::json::sax_parse(entriesText, &reader, nlohmann::json::input_format_t::json, true);
  } catch (const std::exception& e) {
    // Turning exceptions into a problem text here keeps the promise that decoding never throws.
    reader.problem = std::string("the entries could not be read: ") + e.what();
  }
  if (!parsed || !reader.complete) {
    return Damaged(reader.problem.empty() ? "the entries are not one JSON object" : reader.problem,
                   fileVersion);
  }
  DecodedSaveFile result;
  result.status = DecodeStatus::kOk;
  result.version = fileVersion;
  result.entries = std::move(reader.entries);
  return result;
}

}  // namespace engine
