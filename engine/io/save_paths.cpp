// Where the files of one save path lie.
#include "engine/io/save_paths.h"

#include <charconv>
#include <stdexcept>

namespace engine {
namespace {

// Maps a save path to its main, backup, temporary and set-aside file names, working on strings
// without touching the disk. SaveFilePathsFor validates first, so a refused path throws before a
// file name is built. Aside and AsideNumber are inverses that share this mark, so changing it
// would leave existing set-aside copies unrecognized.
constexpr std::string_view kAsideMark = ".damaged-";

// The path as it can be shown in a message: control characters (a NUL would end the message)
// spelled as \xNN.
std::string Printable(std::string_view text) {
  std::string out;
  for (char c : text) {
    // Without the cast, UTF-8 bytes above 0x7F would be negative where char is signed and be
    // spelled out as control characters.
    if (static_cast<unsigned char>(c) < 0x20) {
      static constexpr char kHex[] = "0123456789abcdef";
      out += "\\x";
      out += kHex[(c >> 4) & 0xF];
      out += kHex[c & 0xF];
    } else {
      out += c;
    }
  }
  return out;
}

[[noreturn]] void Refuse(std::string_view savePath, std::string_view why) {
  throw std::invalid_argument(
      "save path \"" + Printable(savePath) + "\" is refused: " + std::string(why) +
      "; a save path names a file inside the save directory, such as \"tarnwell_save\"");
}

}  // namespace

void ValidateSavePath(std::string_view savePath) {
  // Refuse never returns, so front() below can rely on a non-empty path.
  if (savePath.empty()) Refuse(savePath, "it is empty");
  if (savePath.find('\0') != std::string_view::npos)
    Refuse(savePath, "it contains a NUL character");
  if (savePath.find('\\') != std::string_view::npos) Refuse(savePath, "it contains a backslash");
  if (savePath.front() == '/') Refuse(savePath, "it is absolute");
  size_t start = 0;
  for (;;) {
    size_t end = savePath.find('/', start);
    // For "a/b" the parts are "a" and "b". For "a/" the second part starts at the end of the
    // string and comes out empty, which refuses the trailing slash.
    std::string_view part =
        savePath.substr(start, end == std::string_view::npos ? end : end - start);
    if (part == "..") Refuse(savePath, "it climbs out with \"..\"");
    if (part.empty()) Refuse(savePath, "it has an empty component (\"//\" or a trailing '/')");
    if (part == ".") Refuse(savePath, "it has a \".\" component");
    if (end == std::string_view::npos) break;
    start = end + 1;
  }
}

SaveFilePaths SaveFilePathsFor(const std::filesystem::path& saveDir, std::string_view savePath) {
  ValidateSavePath(savePath);
  SaveFilePaths paths;
  // With an empty base, parent_path() of "p.json" would be empty too; "." gives the directory a
  // usable name.
  std::filesystem::path base = saveDir.empty() ? std::filesystem::path(".") : saveDir;
  paths.main = base / (std::string(savePath) + ".json");
  // For "slots/a" this is the "slots" directory inside the save directory, not the save directory
  // itself.
  paths.directory = paths.main.parent_path();
  paths.backup = paths.main.string() + ".bak";
  paths.temp = paths.main.string() + ".tmp";
  return paths;
}

std::filesystem::path SaveFilePaths::Aside(int n) const {
  return main.string() + std::string(kAsideMark) + std::to_string(n);
}

int SaveFilePaths::AsideNumber(std::string_view name) const {
  std::string prefix = main.filename().string() + std::string(kAsideMark);
  if (name.size() <= prefix.size() || name.substr(0, prefix.size()) != prefix) return 0;
  std::string_view digits = name.substr(prefix.size());
  int n = 0;
  auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  // Digits must fill the whole rest of the name: "p.json.damaged-12" gives 12, while
  // "p.json.damaged-1x", "p.json.damaged-0" and a number too large for int give 0.
  if (ec != std::errc() || end != digits.data() + digits.size() || n <= 0) return 0;
  return n;
}

}  // namespace engine
