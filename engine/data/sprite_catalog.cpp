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
  for (auto it = fs::recursive_directory_iterator(artDir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string ext = it->path().extension().string();
    if (ext != ".svg" && ext != ".png") continue;
    fs::path rel = it->path().lexically_relative(artDir);
    rel.replace_extension();
    catalog.pictures_[rel.generic_string()] = it->path();
  }
  // Sprite lists: every file named "*sprites.json" below the folder, so each stage keeps its own.
  std::vector<fs::path> lists;
  for (auto it = fs::recursive_directory_iterator(artDir, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    std::string file = it->path().filename().string();
    if (it->is_regular_file() && file.size() >= 12 &&
        file.compare(file.size() - 12, 12, "sprites.json") == 0)
      lists.push_back(it->path());
  }
  std::sort(lists.begin(), lists.end());
  for (const fs::path& listFile : lists) {
    std::string label = "art/" + listFile.lexically_relative(artDir).generic_string();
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
