// The player-facing content checks over every scene of the build list.
#include "app/content_rules/player_rules.h"

#include <algorithm>
#include <fstream>

#include "app/content_rules/scene_rules.h"
#include "engine/backends/sdl/label_measure.h"
#include "engine/data/build_list.h"
#include "engine/data/scene_loader.h"
#include "engine/io/resources.h"
#include "game/localization/text_manager.h"
#include "game/progress/original_manager.h"

namespace escape::content_rules {
namespace {

namespace fs = std::filesystem;
using Table = std::map<int32_t, std::string>;

// The tables below LocalizeText/, by logical name ("LocalizeText/Tarnwell/Japanese"); a table
// that does not parse is left to the text checks.
std::map<std::string, Table> ReadTables(const fs::path& contentDir) {
  std::map<std::string, Table> tables;
  std::error_code ec;
  // With the error code, a missing LocalizeText folder gives an empty loop rather than an
  // exception, so the result is simply no tables.
  for (const auto& dir : fs::directory_iterator(contentDir / "LocalizeText", ec)) {
    if (!dir.is_directory()) continue;
    for (const auto& file : fs::directory_iterator(dir.path(), ec)) {
      if (file.path().extension() != ".txt") continue;
      const std::string logical =
          "LocalizeText/" + dir.path().filename().string() + "/" + file.path().stem().string();
      std::optional<std::string> text = engine::ReadTextResource(contentDir, logical);
      if (!text) continue;
      TextManager::LangDict dict;
      try {
        TextManager::SetLangDict(*text, dict);
      } catch (const TextTableError&) {
        continue;
      }
      // The copy into an ordered map makes the glyph errors of a table come out in order of text
      // id.
      tables[logical] = Table(dict.begin(), dict.end());
    }
  }
  return tables;
}

// What a scene's labels read in each language: its stage table with the common one over it.
LanguageTexts TextsFor(const std::string& languageDir, const std::map<std::string, Table>& tables) {
  // The languages come from the Common tables alone: a language that has just a stage table gets
  // no entry here, and labels are not measured in it.
  LanguageTexts texts;
  const std::string common = "LocalizeText/Common/";
  for (const auto& [logical, table] : tables) {
    if (logical.rfind(common, 0) != 0) continue;
    const std::string language = logical.substr(common.size());
    Table merged = table;
    auto stage = tables.find("LocalizeText/" + languageDir + "/" + language);
    // insert leaves ids already present untouched, so where both tables hold id 5 the common text
    // stays. With languageDir "Common" the table meets itself and nothing changes.
    if (stage != tables.end()) merged.insert(stage->second.begin(), stage->second.end());
    texts[language] = std::move(merged);
  }
  return texts;
}

}  // namespace

std::vector<std::string> CheckPlayerRules(const fs::path& contentDir,
                                          const engine::ComponentRegistry& registry,
                                          const fs::path& fontPath) {
  // Errors of the tables come first, then those of the scenes in build list order; an empty result
  // means that no rule found anything. One LabelMeasure serves the whole run.
  std::vector<std::string> errors;
  engine::sdl::LabelMeasure measure(fontPath);
  const std::map<std::string, Table> tables = ReadTables(contentDir);
  for (const auto& [logical, table] : tables) CheckGlyphs(logical, table, measure, errors);

  for (const std::string& name : engine::ReadBuildList(contentDir)) {
    const fs::path file = contentDir / "scenes" / (name + ".json");
    engine::SceneLoadResult loaded = engine::LoadSceneFile(file, registry);
    if (!loaded.errors.empty()) continue;  // the scene checks report these
    nlohmann::json document;
    try {
      // The file is read a second time because the rules need both forms: the loaded tree for
      // placed rects and components, and the JSON for the strings in component fields, which
      // WalkSpecs goes through.
      std::ifstream in(file);
      document = nlohmann::json::parse(in);
    } catch (const nlohmann::json::exception&) {
      continue;
    }
    // LoadedScene holds references to document and loaded.roots, so both must outlive it; here all
    // three last for one turn of the loop.
    LoadedScene scene{"scenes/" + name + ".json", document, loaded.roots};
    // A scene without an OriginalManager keeps "Common" and so reads the common texts alone. If
    // several roots have one, the last root decides.
    std::string languageDir = "Common";
    for (const auto& root : loaded.roots)
      if (auto* original = root->GetComponentInChildren<OriginalManager>(true))
        languageDir = original->languageDir;

    CheckTapTargets(scene, errors);
    CheckHotspotsClearOfControls(scene, errors);
    CheckLabelsFit(scene, TextsFor(languageDir, tables), measure, errors);
    CheckViewsReachable(scene, errors);
    CheckItemsGotAndUsed(scene, errors);
  }
  return errors;
}

}  // namespace escape::content_rules
