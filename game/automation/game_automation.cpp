// The game's part of automation and content checks.
#include "game/automation/game_automation.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <set>

#include "engine/automation/driver.h"
#include "engine/data/build_list.h"
#include "engine/data/registry.h"
#include "engine/data/scene_loader.h"
#include "engine/io/resources.h"
#include "game/automation/game_state.h"
#include "game/items/item_manager.h"
#include "game/localization/localized_text.h"
#include "game/localization/text_manager.h"
#include "game/menus/stage_select.h"
#include "game/menus/title_buttons.h"
#include "game/progress/original_manager.h"
#include "game/rooms/room_manager.h"
#include "game/services/services_state.h"

namespace escape {
namespace {

// Answers with a usage line or a reason when there is nothing to tap, and otherwise with whatever
// TapObject returns. The length test comes before the digit test, so "12" is refused as a whole
// instead of being read as slot 1.
std::string SlotCommand(engine::Driver& driver, const engine::ScriptCommand& cmd) {
  if (cmd.args.size() != 1 || cmd.args[0].size() != 1 || cmd.args[0][0] < '0' ||
      cmd.args[0][0] > '5') {
    return "usage: slot N (0..5)";
  }
  if (!ItemManager::Exists()) return "no inventory in this scene";
  size_t index = static_cast<size_t>(cmd.args[0][0] - '0');
  const auto& slots = ItemManager::Instance()->itemButtons;
  // The digit may be in range while the scene has fewer buttons: with four in the list, "5" gives
  // index 5, which must not be read. That case and an empty link both end as a null slot and share
  // one message.
  ItemButton* slot = index < slots.size() ? slots[index].Get() : nullptr;
  if (!slot) return "slot " + cmd.args[0] + " is not configured";
  return driver.TapObject(slot->gameObject());
}

std::string ArrowCommand(engine::Driver& driver, const engine::ScriptCommand& cmd) {
  if (cmd.args.size() != 1) return "usage: arrow left|down|right";
  if (!RoomManager::Exists()) return "no room graph in this scene";
  RoomManager* rooms = RoomManager::Instance();
  // A pointer to the link, not the link itself, keeps two failures apart: a null pointer means the
  // word was not a direction, while a pointer to an empty link means the scene has no such arrow.
  const engine::Link<ArrowButton>* arrow = cmd.args[0] == "left"    ? &rooms->leftArrowButton
                                           : cmd.args[0] == "down"  ? &rooms->downArrowButton
                                           : cmd.args[0] == "right" ? &rooms->rightArrowButton
                                                                    : nullptr;
  if (!arrow) return "usage: arrow left|down|right";
  if (!arrow->Get()) return "the " + cmd.args[0] + " arrow is not configured";
  return driver.TapObject((*arrow)->gameObject());
}

// --- content checks ------------------------------------------------------------------------

struct SceneTexts {
  // Stays "Common" when no OriginalManager is found; the scene's labels are then checked against
  // the common table alone, since both lookups name the same file.
  std::string languageDir = "Common";
  // These two are checked for every scene with labels; a language button in the scene can only add
  // to them.
  std::set<std::string> languages{"English", "Japanese"};
  std::vector<std::pair<int32_t, std::string>> uses;     // id, where
  std::vector<std::pair<int, std::string>> stageTitles;  // scene index, label text
};

// Walks the object and then its children, depth first, adding to the same record throughout. Ids,
// titles and languages accumulate, but languageDir is overwritten, so the last OriginalManager met
// decides it.
void Collect(engine::GameObject* object, SceneTexts& out) {
  if (auto* original = object->GetComponent<OriginalManager>())
    out.languageDir = original->languageDir;
  if (auto* label = object->GetComponent<LocalizedText>()) {
    out.uses.emplace_back(label->textId, object->Path());
  }
  if (auto* button = object->GetComponent<LanguageButton>()) {
    out.languages.insert(engine::EnumName(button->language));
  }
  if (auto* button = object->GetComponent<StageSelectButton>()) {
    // A button without a title label contributes nothing, so its stage's title is not compared
    // later.
    if (engine::TextLabel* title = button->titleText.Get()) {
      out.stageTitles.emplace_back(button->sceneIndex, title->text);
    }
  }
  for (engine::GameObject* child : object->Children()) Collect(child, out);
}

// Every line of every table under LocalizeText that a load would fail on or the game could not
// show, each with its file and line: a table no scene names yet is checked too.
void CheckAllTables(const std::filesystem::path& contentDir, std::vector<std::string>& errors,
                    std::set<std::string>& reported) {
  namespace fs = std::filesystem;
  const fs::path root = contentDir / "LocalizeText";
  std::vector<fs::path> files;
  std::error_code ec;
  // The error_code forms keep a missing or unreadable folder from throwing: the walk just ends,
  // and the files found so far are still checked.
  for (auto it = fs::recursive_directory_iterator(root, ec);
       !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
    if (it->is_regular_file() && it->path().extension() == ".txt") files.push_back(it->path());
  }
  // Directory iteration has no fixed order; sorting gives the same error order on every run and
  // machine.
  std::sort(files.begin(), files.end());
  for (const fs::path& file : files) {
    const std::string relative = file.lexically_relative(contentDir).generic_string();
    // Drops the four characters of ".txt", so "LocalizeText/Common/English.txt" becomes
    // "LocalizeText/Common/English". ValidateGameContent builds its table names in this same form,
    // which is what lets `reported` match between the two passes.
    std::string logical = relative.substr(0, relative.size() - 4);
    std::optional<std::string> text = engine::ReadTextResource(contentDir, logical);
    if (!text) {
      errors.push_back(relative + ": cannot be read");
      reported.insert(logical);
      continue;
    }
    for (const TextTableProblem& p : TextManager::CheckTable(*text)) {
      errors.push_back(relative + " line " + std::to_string(p.line) + ": " + p.what);
      reported.insert(logical);
    }
  }
}

// A table's ids, or nullopt with an error when it is missing or does not parse (a table found
// bad by CheckAllTables is not reported again).
std::optional<std::set<int32_t>> TableIds(const std::filesystem::path& contentDir,
                                          const std::string& logical,
                                          std::vector<std::string>& errors,
                                          std::set<std::string>& reported) {
  std::optional<std::string> text = engine::ReadTextResource(contentDir, logical);
  if (!text) {
    // insert().second is true just the first time a name goes in, so a table wanted by several
    // scenes gives one error, while every caller still gets nullopt.
    if (reported.insert(logical).second) errors.push_back(logical + ": no such text table");
    return std::nullopt;
  }
  TextManager::LangDict dict;
  try {
    TextManager::SetLangDict(*text, dict);
  } catch (const TextTableError& e) {
    if (reported.insert(logical).second) errors.push_back(logical + ": " + e.what());
    return std::nullopt;
  }
  std::set<int32_t> ids;
  for (const auto& entry : dict) ids.insert(entry.first);
  return ids;
}

}  // namespace

void InstallGameAutomation(engine::Driver& driver) {
  driver.AddCommand("slot", SlotCommand);
  driver.AddCommand("arrow", ArrowCommand);
  // In AddGameState's and AddServicesState's order, so "dialogs" lists the same names in the
  // same order; each part is asked only for its own keys.
  driver.AddStateContributor(AddScreenState, {"screen", "dialogs", "locked"});
  driver.AddStateContributor(AddViewState, {"view"});
  driver.AddStateContributor(AddInventoryState, {"inventory"});
  driver.AddStateContributor(AddProgressState, {"progress"});
  driver.AddStateContributor(AddAdsState, {"ads"});
  driver.AddStateContributor(AddConsentState, {"consent"});
  driver.AddStateContributor(AddServicesDialogs, {"dialogs"});
  driver.AddStateContributor(AddHintState, {"hint"});
}

// Works in two passes. The first loads each scene in the build list and gathers its texts and
// title; the second compares them. They can't be merged, because a stage button may name a scene
// that comes later in the list.
std::vector<std::string> ValidateGameContent(const std::filesystem::path& contentDir,
                                             const engine::ComponentRegistry& registry) {
  std::vector<std::string> errors;
  std::vector<std::string> buildList = engine::ReadBuildList(contentDir);
  std::map<std::string, SceneTexts> scenes;
  std::map<int, std::string> gameTitles;  // build index -> gameTitle
  for (size_t index = 0; index < buildList.size(); ++index) {
    engine::SceneLoadResult r =
        engine::LoadSceneFile(contentDir / "scenes" / (buildList[index] + ".json"), registry);
    // Skipping a scene does not shift the others: titles are keyed by build-list position, so if
    // scene 1 fails, scene 2 is still stored under 2.
    if (!r.errors.empty()) continue;  // scene loading reports these itself
    SceneTexts texts;
    // One record serves all roots of the scene, so a label under one root is judged by the
    // languageDir found under another.
    for (const auto& root : r.roots) {
      Collect(root.get(), texts);
      if (auto* original = root->GetComponentInChildren<OriginalManager>(true)) {
        gameTitles[static_cast<int>(index)] = original->gameTitle;
      }
    }
    scenes[buildList[index]] = std::move(texts);
  }

  std::set<std::string> reported;
  // Must run before the scene loop. It reports each bad line by number and marks the table, which
  // keeps TableIds quiet about it; run afterwards, it would list the same tables a second time, as
  // it does not consult `reported` before adding an error.
  CheckAllTables(contentDir, errors, reported);
  for (const auto& [scene, texts] : scenes) {
    for (const std::string& language :
         texts.uses.empty() ? std::set<std::string>() : texts.languages) {
      std::string common = "LocalizeText/Common/" + language;
      std::string stage = "LocalizeText/" + texts.languageDir + "/" + language;
      auto commonIds = TableIds(contentDir, common, errors, reported);
      auto stageIds = TableIds(contentDir, stage, errors, reported);
      // Without both id sets a text can't be called missing: it might be in the table that failed
      // to load, whose own error is already in the list.
      if (!commonIds || !stageIds) continue;
      for (const auto& [id, where] : texts.uses) {
        // One table is enough: an id found only in the common table passes for every stage.
        if (commonIds->count(id) || stageIds->count(id)) continue;
        errors.push_back("scenes/" + scene + ".json: " + where + "/LocalizedText.textId: text " +
                         std::to_string(id) + " is in neither " + common + " nor " + stage);
      }
    }
    for (const auto& [index, title] : texts.stageTitles) {
      auto it = gameTitles.find(index);
      // No title is known when the index is outside the build list, the scene failed to load or it
      // has no OriginalManager; the button is then left unjudged.
      if (it == gameTitles.end()) continue;
      if (it->second != title) {
        errors.push_back("scenes/" + scene + ".json: stage button for scene " +
                         std::to_string(index) + " reads '" + title +
                         "' but the stage's gameTitle is '" + it->second +
                         "': its cleared mark would never show");
      }
    }
  }
  return errors;
}

}  // namespace escape
