// The command line of the game's executable.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/device_profile.h"

namespace escape {

struct AppOptions {
  enum class Mode { Window, Headless, ListComponents, ValidateContent, Solve, Version, Help };
  Mode mode = Mode::Window;
  std::string script;  // headless: a file, or "-" for standard input
  std::filesystem::path screenshotDir;
  engine::DeviceProfile profile;
  uint64_t seed = 0;
  std::filesystem::path fontPath;
  std::filesystem::path soundDir;  // synthesised WAV files
  bool exitAfterFirstFrame = false;
  // Saves kept in memory only (fresh at every start, nothing written): the solver's runs.
  bool saveInMemory = false;
  std::string solveStage;                // --solve: the stage scene to play through
  std::filesystem::path solveScriptOut;  // --solve: where to write the shortest clear as a script
  long solveMaxStates = 2000000;         // --solve: give up (and fail) past this many states
  bool solveEveryOrder = false;  // --solve-every-order: pick-ups not taken at once (slow; checks)
  // "each" writes every save at once instead of once per step: what the game did before its
  // saves were batched, kept so the kill test can show what it catches.
  bool saveEachChange = false;
};

// Parses argv; on bad arguments returns nullopt and sets `error`.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string* error);
std::string UsageText();
// What makes the named files and directories unusable for the run's mode, or empty: a script
// that is no readable file (a directory, missing, unreadable), a content directory that is
// none, a save, screenshot or sound directory that is a file, a font that cannot be read.
// Checked before anything starts, so a bad path exits 2 rather than running nothing.
std::string PathProblem(const AppOptions& options);
// Default save directory: $XDG_DATA_HOME/escape or ~/.local/share/escape.
std::filesystem::path DefaultSaveDir();

}  // namespace escape
