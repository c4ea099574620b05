// The sprites content offers.
#include "engine/data/sprite_catalog.h"

#include <fstream>
#include <nlohmann/json.hpp>

namespace engine {

SpriteCatalog SpriteCatalog::Scan(const std::filesystem::path& artDir, std::vector<std::string>* errors) {
  namespace fs = std::filesystem;
  SpriteCatalog catalog;
  std::error_code ec;
  if (!fs::is_directory(artDir, ec)) return catalog;
  for (auto it = fs::recursive_directory_iterator(artDir, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec)) {
    if (!it->is_regular_file()) continue;
    std::string ext = it->path().extension().string();
    if (ext != ".svg" && ext != ".png") continue;
    fs::path rel = fs::relative(it->path(), artDir);
    rel.replace_extension();
    catalog.pictures_[rel.generic_string()] = it->path();
  }
  fs::path listFile = artDir / "sprites.json";
  if (!fs::exists(listFile)) return catalog;
  std::ifstream in(listFile);
  nlohmann::json j = nlohmann::json::parse(in, nullptr, false);
  auto report = [&](const std::string& m) {
    if (errors) errors->push_back("art/sprites.json: " + m);
  };
  if (j.is_discarded() || !j.is_object()) {
    report("not a JSON object of name: [layers]");
    return catalog;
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
      layers.push_back(layer.get<std::string>());
    }
    catalog.composites_[it.key()] = std::move(layers);
  }
  for (const auto& [name, layers] : catalog.composites_) {
    for (const std::string& layer : layers) {
      if (!catalog.pictures_.count(layer)) report(name + ": unknown layer '" + layer + "'");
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
