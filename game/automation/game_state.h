// The game's keys of the automation state line: screen, view, inventory, dialogs, locked, progress,
// hint.
#pragma once

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace escape {

// Fills in what a player sees of the game in the current scene. Keys the scene has nothing for
// keep the driver's defaults ("none", null, empty lists, false).
void AddGameState(engine::Engine& engine, nlohmann::json& state);
// Its parts, one group of keys each, in the order AddGameState runs them:
// "screen", "dialogs" (the title's and the game's) and "locked"; "view"; "inventory"; "progress".
void AddScreenState(engine::Engine& engine, nlohmann::json& state);
void AddViewState(engine::Engine& engine, nlohmann::json& state);
void AddInventoryState(engine::Engine& engine, nlohmann::json& state);
void AddProgressState(engine::Engine& engine, nlohmann::json& state);

// Adds "hint": the ids showHintMessage() returns now ([hint] or [hint, answer]), from the
// scene's OriginalManager; null in a scene without one or without progress.
void AddHintState(engine::Engine& engine, nlohmann::json& state);

}  // namespace escape
