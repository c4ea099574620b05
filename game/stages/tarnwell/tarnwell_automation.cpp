// Tarnwell's key of the automation state line: the hint the hint dialog would give now.
#include "game/stages/tarnwell/tarnwell_automation.h"

#include "engine/automation/driver.h"
#include "engine/core/engine.h"
#include "game/progress/data_manager.h"
#include "game/progress/original_manager.h"

namespace escape {

namespace {

void AddHint(engine::Engine& engine, nlohmann::json& state) {
  state["hint"] = nullptr;
  engine::GameObject* object = engine.FindWithTag("Original");
  OriginalManager* original = object ? object->GetComponent<OriginalManager>() : nullptr;
  // The table reads saved progress; without a progress model there is nothing to ask.
  if (!original || !DataManager::Exists()) return;
  state["hint"] = original->showHintMessage();
}

}  // namespace

void InstallTarnwellAutomation(engine::Driver& driver) { driver.AddStateContributor(AddHint); }

}  // namespace escape
