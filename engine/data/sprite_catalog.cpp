// The sprites content offers.
#include "engine/data/sprite_catalog.h"

#include <algorithm>
#include <fstream>

#include <nlohmann/json.hpp>

namespace engine {

SpriteCatalog SpriteCatalog::Scan(const std::filesystem::path& artDir,
                                  std::vector<std::string>* errors) {
  namespace fs = std::filesystem;
  SpriteCatalog catalog;
  std::error_code ec;
  if (!fs::is_directory(artDir, ec)) return catalog;
  // One walk for pictures and sprite lists. A name is the entry's path below the folder, cut out
  // of the path the walk itself built: resolving each file against the folder (fs::relative)
  // would cost a readlink per path component of every file.
  const size_t prefix = (artDir / "").native().size();
  std::vector<fs::path> lists;
  for (auto it = fs::recursive_directory_iterator(artDir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::error_code typeError;  // a dangling link is skipped, not the end of the walk
    if (!it->is_regular_file(typeError)) continue;
    const fs::path& path = it->path();
    const std::string& full = path.native();
    if (full.size() <= prefix + 4 || full[full.size() - 5] == '/') continue;
    if (full.ends_with("sprites.json")) {
      lists.push_back(path);
      continue;
    }
    if (!full.ends_with(".svg") && !full.ends_with(".png")) continue;
    std::string name = fs::path(full.substr(prefix, full.size() - prefix - 4)).generic_string();
    catalog.pictures_[std::move(name)] = path;
  }
  std::sort(lists.begin(), lists.end());
  for (const fs::path& listFile : lists) {
    std::string label = "art/" + fs::path(listFile.native().substr(prefix)).generic_string();
    auto report = [&](const std::string& m) {
      if (errors) errors->push_back(label + ": " + m);
    };
    std::ifstream in(listFile);
    nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
    if (j.is_discarded() || !j.is_object()) {
      report("not a JSON object of name: [layers]");
      continue;
    }
    for (auto it = j.begin(); it != j.end(); ++it) {
      std::vector<std::string> layers;
      if (!it.value().is_array() || it.value().empty()) {
        report(it.key() + ": expected a non-empty list of layer names");
        continue;
      }
      for (const auto& layer : it.value()) {
        if (!layer.is_string()) {
          report(it.key() + ": layer names are strings");
          continue;
        }
        if (!catalog.pictures_.count(layer.get<std::string>()))
          report(it.key() + ": unknown layer '" + layer.get<std::string>() + "'");
        layers.push_back(layer.get<std::string>());
      }
      if (catalog.composites_.count(it.key()) || catalog.pictures_.count(it.key()))
        report(it.key() + ": sprite name defined twice");
      catalog.composites_[it.key()] = std::move(layers);
    }
  }
  return catalog;
}

bool SpriteCatalog::Has(const std::string& name) const {
  return pictures_.count(name) || composites_.count(name);
}

std::vector<std::filesystem::path> SpriteCatalog::Layers(const std::string& name) const {
  if (auto it = pictures_.find(name); it != pictures_.end()) return {it->second};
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
  for (const auto& [n, p] : pictures_) out.push_back(n);
  for (const auto& [n, l] : composites_) out.push_back(n);
  return out;
}

}  // namespace engine
