// Stage progress for the hint table tests: the player's deeds in play order and a stage scene.
#pragma once

#include <cstdint>
#include <memory>
#include <ostream>
#include <vector>

#include "game/progress/data_manager.h"
#include "game/progress/progress_enums.h"
#include "tests/unit/test_support.h"

namespace hint_testing {

// One thing the player has done, as the save file records it.
struct Deed {
  enum class Kind { Get, Use, Clear };
  Kind kind;
  int32_t id;  // an ItemTypes value for Get and Use, a LogicFlags value for Clear
};

inline Deed Get(escape::ItemTypes item) { return {Deed::Kind::Get, static_cast<int32_t>(item)}; }
inline Deed Use(escape::ItemTypes item) { return {Deed::Kind::Use, static_cast<int32_t>(item)}; }
inline Deed Clear(escape::LogicFlags flag) {
  return {Deed::Kind::Clear, static_cast<int32_t>(flag)};
}

// A step of a stage's hint table: what doing it saves, and what the table must answer while it
// is the first step not done.
struct HintStep {
  int number;  // 1-based, as the table numbers it
  std::vector<Deed> deeds;
  std::vector<int32_t> expected;
};

// Prints the step number, so a failing row names itself.
void PrintTo(const HintStep& step, std::ostream* os);

// The deeds of every step before `index` (0-based): step `index` is then the first not done.
std::vector<Deed> DeedsBefore(const std::vector<HintStep>& steps, size_t index);

// The deeds of every step but step `index`, with that step undone even where later steps would
// redo it: a step that picks an item up takes every deed on that item away, a step that uses
// one takes the uses away (the item stays picked up), a step that clears a flag takes the clear.
std::vector<Deed> DeedsWithout(const std::vector<HintStep>& steps, size_t index);

// A stage scene (an OriginalManager tagged "Original" and a DataManager) over a save store in a
// temporary directory; progress is built through DataManager's setters, so it is saved.
class StageProgress {
 public:
  StageProgress();
  ~StageProgress();

  escape::DataManager& Data() const;
  void Apply(const std::vector<Deed>& deeds);
  // Loads the stage scene again: a new DataManager reads the progress back from the save file.
  void Restart();

 private:
  void InstallStage();

  testing_support::TempDir saveDir_;
  testing_support::EngineFixture fx_;
};

}  // namespace hint_testing
