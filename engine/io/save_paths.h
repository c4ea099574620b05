// Where the files of one save path lie, and which save paths are allowed at all.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace engine {

// The files of one save path "<p>" in the save directory. Each name ends in its own suffix, so
// no save path's files can collide with another's ("a.json.bak" as a save path is
// "a.json.bak.json").
struct SaveFilePaths {
  std::filesystem::path directory;  // the directory holding the files below
  std::filesystem::path main;       // <p>.json: the save file
  std::filesystem::path backup;     // <p>.json.bak: the main file before the last save
  std::filesystem::path temp;       // <p>.json.tmp: the next main file while it is written

  // <p>.json.damaged-<n>: where a damaged copy is kept aside.
  std::filesystem::path Aside(int n) const;
  // The number in `name` when it is one of this path's aside names, else 0.
  int AsideNumber(std::string_view name) const;
};

// A save path is a content name: components joined by '/', none empty, "." or "..", no
// backslash or NUL, not absolute, so it can never leave the save directory and each file has
// exactly one spelling. Throws std::invalid_argument saying what is wrong otherwise.
void ValidateSavePath(std::string_view savePath);

// Validates, then names the files. An empty saveDir means the working directory.
SaveFilePaths SaveFilePathsFor(const std::filesystem::path& saveDir, std::string_view savePath);

}  // namespace engine
