// The sprites content offers.
#include "engine/data/sprite_catalog.h"

#include <algorithm>
#include <cerrno>
#include <fstream>
#include <optional>

#include <dirent.h>
#include <sys/stat.h>

#include "engine/data/sprite_list.h"

namespace engine {
namespace {

// Calls `visit` with the path of every regular file below the folder `path` (which ends in '/'),
// links to files included, depth first in directory order, as std::filesystem's recursive
// iterator would, without its cost of a path object per entry. Links to folders are not
// followed; a dangling link is skipped. A folder that cannot be read ends the walk, as it ends
// the iterator's: returns false then. `path` is the walk's buffer: it names the folder again on
// return.
template <typename Visit>
bool WalkFiles(std::string& path, const Visit& visit) {
  DIR* dir = ::opendir(path.c_str());
  if (dir == nullptr) return false;
  const size_t base = path.size();
  bool ok = true;
  while (ok) {
    errno = 0;
    const dirent* entry = ::readdir(dir);
    if (entry == nullptr) {
      ok = errno == 0;
      break;
    }
    const std::string_view name = entry->d_name;
    if (name == "." || name == "..") continue;
    path.resize(base);
    path += name;
    unsigned char type = entry->d_type;
    struct stat info;
    if (type == DT_UNKNOWN && ::lstat(path.c_str(), &info) == 0) {
      type = S_ISDIR(info.st_mode)   ? DT_DIR
             : S_ISLNK(info.st_mode) ? DT_LNK
             : S_ISREG(info.st_mode) ? DT_REG
                                     : DT_UNKNOWN;
    }
    if (type == DT_DIR) {
      path += '/';
      ok = WalkFiles(path, visit);
    } else if (type == DT_REG ||
               (type == DT_LNK && ::stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode))) {
      visit(path);
    }
  }
  ::closedir(dir);
  path.resize(base);
  return ok;
}

// The file's bytes; empty when it cannot be read, which no parser takes for an object.
std::string ReadWholeFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary | std::ios::ate);
  std::string text;
  const std::streamoff size = in ? static_cast<std::streamoff>(in.tellg()) : -1;
  if (size <= 0) return text;
  text.resize(static_cast<size_t>(size));
  in.seekg(0);
  in.read(text.data(), size);
  text.resize(static_cast<size_t>(in.gcount()));
  return text;
}

}  // namespace

SpriteCatalog SpriteCatalog::Scan(const std::filesystem::path& artDir,
                                  std::vector<std::string>* errors) {
  namespace fs = std::filesystem;
  SpriteCatalog catalog;
  std::error_code ec;
  if (!fs::is_directory(artDir, ec)) return catalog;
  // One walk for pictures and sprite lists. A name is the entry's path below the folder, cut out
  // of the path the walk itself built.
  std::string walked = (artDir / "").native();
  const size_t prefix = walked.size();
  std::vector<fs::path> lists;
  WalkFiles(walked, [&](const std::string& full) {
    if (full.size() <= prefix + 4 || full[full.size() - 5] == '/') return;
    if (full.ends_with("sprites.json")) {
      lists.push_back(full);
      return;
    }
    if (!full.ends_with(".svg") && !full.ends_with(".png")) return;
    catalog.pictures_[full.substr(prefix, full.size() - prefix - 4)] = full;
  });
  std::sort(lists.begin(), lists.end());
  for (const fs::path& listFile : lists) {
    std::string label = "art/" + listFile.native().substr(prefix);
    auto report = [&](const std::string& m) {
      if (errors) errors->push_back(label + ": " + m);
    };
    std::optional<SpriteListEntries> entries = ReadSpriteList(ReadWholeFile(listFile));
    if (!entries) {
      report("not a JSON object of name: [layers]");
      continue;
    }
    for (SpriteListEntry& entry : *entries) {
      const std::string& name = entry.name;
      if (!entry.layers || entry.layers->empty()) {
        report(name + ": expected a non-empty list of layer names");
        continue;
      }
      std::vector<std::string> layers;
      layers.reserve(entry.layers->size());
      for (std::optional<std::string>& layer : *entry.layers) {
        if (!layer) {
          report(name + ": layer names are strings");
          continue;
        }
        if (!catalog.pictures_.count(*layer)) report(name + ": unknown layer '" + *layer + "'");
        layers.push_back(std::move(*layer));
      }
      if (catalog.composites_.count(name) || catalog.pictures_.count(name))
        report(name + ": sprite name defined twice");
      catalog.composites_[name] = std::move(layers);
    }
  }
  return catalog;
}

bool SpriteCatalog::Has(const std::string& name) const {
  return pictures_.count(name) || composites_.count(name);
}

std::vector<std::filesystem::path> SpriteCatalog::Layers(const std::string& name) const {
  if (auto it = pictures_.find(name); it != pictures_.end())
    return {std::filesystem::path(it->second)};
  std::vector<std::filesystem::path> out;
  if (auto it = composites_.find(name); it != composites_.end()) {
    for (const std::string& layer : it->second) {
      if (auto p = pictures_.find(layer); p != pictures_.end()) out.push_back(p->second);
    }
  }
  return out;
}

std::vector<std::string> SpriteCatalog::Names() const {
  std::vector<std::string> out;
  out.reserve(pictures_.size() + composites_.size());
  for (const auto& [n, p] : pictures_) out.push_back(n);
  std::sort(out.begin(), out.end());
  for (const auto& [n, l] : composites_) out.push_back(n);
  std::sort(out.begin() + static_cast<long>(pictures_.size()), out.end());
  return out;
}

}  // namespace engine
