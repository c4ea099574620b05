// The automation driver: plays the game from a script as a player would, in the headless engine.
#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/automation/script_reader.h"
#include "engine/core/engine.h"

namespace engine {

// Runs script commands one at a time against an engine (see the automation design page for the
// command set and the state line). Every output line is flushed at once so another program can
// drive it through a pipe. Time passes only through `wait` and the frames a command needs.
class Driver {
 public:
  // A command handler returns an error message, or an empty string on success.
  using CommandHandler = std::function<std::string(Driver&, const ScriptCommand&)>;
  using StateContributor = std::function<void(Engine&, nlohmann::json&)>;
  using Screenshotter =
      std::function<bool(const Engine&, const std::filesystem::path&, std::string*)>;

  Driver(Engine& engine, std::ostream& out, std::ostream& err);

  // Commands live in one table: the built-in ones (scene, tap, tap?, tap-at, key, wait, state,
  // expect, screenshot) and the game's (`slot`, `arrow`). Adding a name again replaces it.
  // State keys come from contributors (screen, view, inventory, ...).
  void AddCommand(const std::string& name, CommandHandler handler);
  // `keys` names the top-level keys the contributor fills (or appends to); none means it may fill
  // any key, so every state asks it.
  void AddStateContributor(StateContributor contributor, std::vector<std::string> keys = {});
  void SetScreenshotter(Screenshotter screenshotter) { screenshotter_ = std::move(screenshotter); }
  void SetScreenshotDir(std::filesystem::path dir) { screenshotDir_ = std::move(dir); }

  // Runs a whole script. 0 when it ran to its end or the game quit (prints "quit"), 1 when a
  // command failed (the message on the error stream names the line and why).
  int Run(std::istream& script);
  // One line; returns the error message, empty on success.
  std::string Execute(const std::string& line);

  nlohmann::json State();
  // The state with `key` exactly as State() gives it, computing only what that key needs (the
  // other keys may be missing or incomplete). Both take the log lines since the last state, so
  // the log is the same whichever was asked before.
  nlohmann::json StatePart(const std::string& key);
  Engine& engine() { return engine_; }
  std::ostream& out() { return out_; }

  // Taps the centre of an object as a finger would, then runs one frame (what the tap opened
  // starts and takes its texts); the error says why it did not reach it.
  std::string TapObject(GameObject* object, bool requireReach = true);
  // Advances frame time in fixed steps, stopping early when the game quits.
  void Wait(double seconds);

 private:
  std::string RunCommand(const ScriptCommand& cmd);
  void AddBuiltInCommands();
  std::string SceneCommand(const ScriptCommand& cmd);
  std::string TapCommand(const ScriptCommand& cmd);
  std::string TapAtCommand(const ScriptCommand& cmd);
  std::string KeyCommand(const ScriptCommand& cmd);
  std::string WaitCommand(const ScriptCommand& cmd);
  std::string StateCommand(const ScriptCommand& cmd);
  std::string ScreenshotCommand(const ScriptCommand& cmd);
  std::string TapPath(const ScriptCommand& cmd, bool onlyReport);
  std::string TapType(const std::string& typeName);
  std::string Expect(const ScriptCommand& cmd);
  nlohmann::json BuildState(const std::string* onlyKey);

  struct Contributor {
    StateContributor fill;
    std::vector<std::string> keys;
  };

  Engine& engine_;
  std::ostream& out_;
  std::ostream& err_;
  std::map<std::string, CommandHandler> commands_;
  std::vector<Contributor> contributors_;
  Screenshotter screenshotter_;
  std::filesystem::path screenshotDir_;
  size_t logCursor_ = 0;
};

// Evaluates `expect` comparisons: OP is ==, !=, <, <=, >, >=, contains, !contains.
// `path` selects inside the state: "view", "inventory[0].item", "progress.flags.LogicFlag001".
// Returns an error message, empty when the expectation holds.
std::string CheckExpectation(const nlohmann::json& state, const std::string& path,
                             const std::string& op, const nlohmann::json& expected);
nlohmann::json SelectJsonPath(const nlohmann::json& state, const std::string& path, bool* found);
// The top-level key a path starts with ("inventory" for "inventory[0].item"); empty when it
// selects the whole state.
std::string FirstJsonKey(const std::string& path);

}  // namespace engine
