// Tarnwell's key of the automation state line: the hint the hint dialog would give now.
#pragma once

namespace engine {
class Driver;
}

namespace escape {

// Adds the state key "hint": the ids showHintMessage() returns now ([hint] or [hint, answer]),
// from the scene's OriginalManager; null in a scene without one or without progress.
void InstallTarnwellAutomation(engine::Driver& driver);

}  // namespace escape
