// Stage progress for the hint table tests: the player's deeds in play order and a stage scene.
#include "tests/unit/hints/hint_progress.h"

#include <algorithm>
#include <string_view>

#include <gtest/gtest.h>

#include "engine/io/file_system.h"
#include "engine/io/key_value_store.h"
#include "game/progress/original_manager.h"

namespace hint_testing {

namespace {

// Stage settings with no hint table of their own: the tests call the tables directly.
class HintTestOriginalManager : public escape::OriginalManager {
 public:
  static constexpr std::string_view kTypeName = "HintTestOriginalManager";
  template <class Self, class B>
  static void Describe(B& t) {
    OriginalManager::Describe<Self>(t);
  }
  std::vector<int32_t> showHintMessage() override { return {0}; }
};

constexpr const char* kStageScene = R"({"objects": [
  {"name": "Original", "tag": "Original", "components": [{"type": "HintTestOriginalManager",
    "saveDataDir": "hint_stage", "languageDir": "Tarnwell", "gameTitle": "Hint Stage"}]},
  {"name": "Data", "components": [{"type": "DataManager"}]}]})";

bool SameSubject(const Deed& a, const Deed& b) {
  const bool aIsItem = a.kind != Deed::Kind::Clear;
  const bool bIsItem = b.kind != Deed::Kind::Clear;
  return aIsItem == bIsItem && a.id == b.id;
}

// Whether undoing `undone` (a deed of the left-out step) also takes `deed` away.
bool Undoes(const Deed& undone, const Deed& deed) {
  if (!SameSubject(undone, deed)) return false;
  if (undone.kind == Deed::Kind::Get) return true;  // never picked up: never used either
  return deed.kind == undone.kind;
}

}  // namespace

void PrintTo(const HintStep& step, std::ostream* os) { *os << "step " << step.number; }

std::vector<Deed> DeedsBefore(const std::vector<HintStep>& steps, size_t index) {
  std::vector<Deed> deeds;
  for (size_t i = 0; i < index && i < steps.size(); ++i) {
    deeds.insert(deeds.end(), steps[i].deeds.begin(), steps[i].deeds.end());
  }
  return deeds;
}

std::vector<Deed> DeedsWithout(const std::vector<HintStep>& steps, size_t index) {
  const std::vector<Deed>& undone = steps.at(index).deeds;
  std::vector<Deed> deeds;
  for (size_t i = 0; i < steps.size(); ++i) {
    if (i == index) continue;
    for (const Deed& deed : steps[i].deeds) {
      const bool takenAway = std::any_of(undone.begin(), undone.end(),
                                         [&deed](const Deed& u) { return Undoes(u, deed); });
      if (!takenAway) deeds.push_back(deed);
    }
  }
  return deeds;
}

StageProgress::StageProgress() {
  fx_.registry.Add<escape::DataManager>();
  fx_.registry.Add<HintTestOriginalManager>();
  // Real files in a temporary directory, without the flushes to the device: what the hint tables
  // need is the values read back, and durability has tests of its own in tests/unit/io.
  fx_.engine->AddSystem(std::make_unique<engine::KeyValueStore>(
      saveDir_.path(),
      std::make_unique<engine::PosixFileSystem>(engine::PosixFileSystem::Durability::kNoSync)));
  InstallStage();
}

StageProgress::~StageProgress() = default;

escape::DataManager& StageProgress::Data() const { return *escape::DataManager::Instance(); }

void StageProgress::Apply(const std::vector<Deed>& deeds) {
  escape::DataManager& data = Data();
  for (const Deed& deed : deeds) {
    switch (deed.kind) {
      case Deed::Kind::Get:
        data.SaveItemStatus(static_cast<escape::ItemTypes>(deed.id), escape::ItemStatus::Belonging);
        break;
      case Deed::Kind::Use:
        data.SaveItemStatus(static_cast<escape::ItemTypes>(deed.id), escape::ItemStatus::Used);
        break;
      case Deed::Kind::Clear:
        data.SaveFlagStatus(static_cast<escape::LogicFlags>(deed.id), escape::LogicStatus::Clear);
        break;
    }
  }
}

void StageProgress::Restart() { InstallStage(); }

void StageProgress::InstallStage() { ASSERT_TRUE(fx_.Install(kStageScene, "HintStage")); }

}  // namespace hint_testing
