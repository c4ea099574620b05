// The automation driver: commands, taps through hit testing, the state line.
#include "engine/automation/driver.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <optional>

#include "engine/core/log.h"
#include "engine/data/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/text_label.h"
#include "engine/ui/ui_walk.h"

namespace engine {
namespace {

// A node counts as inside itself, and a null node is inside nothing.
bool IsInside(const GameObject* node, const GameObject* ancestor) {
  for (const GameObject* o = node; o; o = o->Parent()) {
    if (o == ancestor) return true;
  }
  return false;
}

// Says why a tap that produced `info` would not reach `wanted`; empty means it does. The order
// matters: `hit` and `button` must be known to be set before the later tests use them.
std::string HitProblem(const HitInfo& info, const GameObject* wanted) {
  if (!info.hit) return "nothing tappable at its centre";
  if (!info.button) return "covered by " + info.hit->Path();
  if (info.locked) return "locked (" + info.hit->Path() + " lies under a locked group)";
  if (!info.button->interactable) return info.button->gameObject()->Path() + " is not interactable";
  // Either is enough: the hit object lies in the wanted subtree, such as an icon drawn on the
  // button, or the button that takes the tap sits on the wanted object itself.
  if (!IsInside(info.hit, wanted) && info.button->gameObject() != wanted) {
    return "covered by " + info.hit->Path();
  }
  return {};
}

// The whole word as a finite decimal number ("360", "-2.5", "1e3"), or nothing: "360abc", "",
// "0x10", "nan" and "inf" are no coordinates or durations.
std::optional<double> WholeNumber(const std::string& word) {
  if (word.empty() || word.find_first_not_of("0123456789+-.eE") != std::string::npos)
    return std::nullopt;  // also no hexadecimal, no blanks
  char* end = nullptr;
  double value = std::strtod(word.c_str(), &end);
  // The character filter still lets through words like "1-2", where strtod stops early, and
  // "1e999", which overflows to infinity; both are refused here.
  if (end != word.c_str() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

}  // namespace

Driver::Driver(Engine& engine, std::ostream& out, std::ostream& err)
    : engine_(engine), out_(out), err_(err) {
  Log::TakeNew(logCursor_);  // the state's log starts with what happens from now on
  AddBuiltInCommands();
}

void Driver::AddCommand(const std::string& name, CommandHandler handler) {
  commands_[name] = std::move(handler);
}

void Driver::AddStateContributor(StateContributor contributor, std::vector<std::string> keys) {
  contributors_.push_back({std::move(contributor), std::move(keys)});
}

// Stops at the first failing command. The quit test follows the error test, so a command that both
// fails and quits the game still gives 1.
int Driver::Run(std::istream& script) {
  std::string line;
  int lineNo = 0;
  while (std::getline(script, line)) {
    ++lineNo;
    std::string error = Execute(line);
    if (!error.empty()) {
      err_ << "line " << lineNo << ": " << error << std::endl;
      return 1;
    }
    if (engine_.QuitRequested()) {
      out_ << "quit" << std::endl;
      return 0;
    }
  }
  return 0;
}

std::string Driver::Execute(const std::string& line) {
  auto cmd = ParseScriptLine(line);
  // A line that yields no command counts as success, so the script just goes on.
  if (!cmd) return {};
  // A command without a name carries its error message in `rest`.
  if (cmd->name.empty()) return cmd->rest;
  try {
    return RunCommand(*cmd);
  } catch (const std::exception& e) {  // a command's own failure, never the driver's end
    return cmd->name + " failed: " + e.what();
  }
}

void Driver::Wait(double seconds) {
  // Rounds up to whole frames, so 3.2 steps run 4. The small tolerance absorbs division error:
  // 3.0000000001 steps still run 3, and 0 seconds run none.
  long frames = std::lround(std::ceil(seconds / kFixedStep - 1e-9));
  for (long i = 0; i < frames && !engine_.QuitRequested(); ++i) engine_.Step(kFixedStep);
}

std::string Driver::RunCommand(const ScriptCommand& cmd) {
  // Handlers get the driver itself, so a game's command can use TapObject, Wait and the output
  // stream just as the built-in ones do.
  if (auto it = commands_.find(cmd.name); it != commands_.end()) return it->second(*this, cmd);
  return "unknown command '" + cmd.name + "'";
}

// --- built-in commands -----------------------------------------------------------------------

void Driver::AddBuiltInCommands() {
  using Member = std::string (Driver::*)(const ScriptCommand&);
  // Both taps share one handler, which tells them apart by the command's name. The table goes
  // through AddCommand, so a later AddCommand can replace any entry.
  const std::pair<const char*, Member> builtIns[] = {
      {"scene", &Driver::SceneCommand},
      {"tap", &Driver::TapCommand},
      {"tap?", &Driver::TapCommand},
      {"tap-at", &Driver::TapAtCommand},
      {"key", &Driver::KeyCommand},
      {"wait", &Driver::WaitCommand},
      {"state", &Driver::StateCommand},
      {"expect", &Driver::Expect},
      {"screenshot", &Driver::ScreenshotCommand},
  };
  for (const auto& builtIn : builtIns) {
    // Captured by value, because the table is a local array that is gone when the command runs.
    const Member member = builtIn.second;
    AddCommand(builtIn.first, [member](Driver& driver, const ScriptCommand& cmd) {
      return (driver.*member)(cmd);
    });
  }
}

std::string Driver::SceneCommand(const ScriptCommand& cmd) {
  const auto& a = cmd.args;
  if (a.size() != 1) return "usage: scene N|NAME";
  int index = 0;
  auto [end, error] = std::from_chars(a[0].data(), a[0].data() + a[0].size(), index);
  // The argument is an index only if the whole word is a number; "12abc" is looked up as a scene
  // name.
  bool numeric = error == std::errc() && end == a[0].data() + a[0].size();
  // A number too large for int is refused outright instead of being tried as a name.
  bool tooLarge = error == std::errc::result_out_of_range;
  bool ok = !tooLarge && (numeric ? engine_.LoadScene(index) : engine_.LoadScene(a[0]));
  if (!ok) {
    std::string why =
        engine_.LastLoadErrors().empty() ? "" : ": " + engine_.LastLoadErrors().front();
    return "cannot load scene '" + a[0] + "'" + why;
  }
  engine_.Step(kFixedStep);  // the before-first-frame hooks
  return {};
}

// `tap` and `tap?`: the second only reports whether the tap would reach.
std::string Driver::TapCommand(const ScriptCommand& cmd) {
  const auto& a = cmd.args;
  if (a.size() != 1) return "usage: " + cmd.name + " PATH | @Type";
  // A lone "@" has no type name after it and is treated as a path.
  if (a[0].size() > 1 && a[0][0] == '@') {
    std::string error = TapType(a[0].substr(1));
    // The outcome goes to the output and the command itself succeeds, so a script continues even
    // when the tap is not reached.
    if (cmd.name == "tap?") {
      out_ << (error.empty() ? "reached" : "not reached: " + error) << std::endl;
      return {};
    }
    return error;
  }
  return TapPath(cmd, cmd.name == "tap?");
}

std::string Driver::TapAtCommand(const ScriptCommand& cmd) {
  const auto& a = cmd.args;
  if (a.size() != 2) return "usage: tap-at X Y";
  std::optional<double> x = WholeNumber(a[0]), y = WholeNumber(a[1]);
  if (!x || !y) return "tap-at takes two numbers, not '" + a[0] + "' '" + a[1] + "'";
  TapResult r = engine_.Tap({static_cast<float>(*x), static_cast<float>(*y)});
  // An undelivered tap is an error and runs no frame; a delivered one gets a frame to take effect.
  if (!r.delivered) return "tap at " + a[0] + " " + a[1] + " reached nothing: " + r.reason;
  engine_.Step(kFixedStep);
  return {};
}

std::string Driver::KeyCommand(const ScriptCommand& cmd) {
  const auto& a = cmd.args;
  if (a.size() != 1 || a[0] != "back") return "usage: key back";
  engine_.PressBack();
  engine_.Step(kFixedStep);
  return {};
}

std::string Driver::WaitCommand(const ScriptCommand& cmd) {
  const auto& a = cmd.args;
  if (a.size() != 1) return "usage: wait SECONDS";
  std::optional<double> s = WholeNumber(a[0]);
  if (!s) return "wait takes a number of seconds, not '" + a[0] + "'";
  // The limit of ten hours also bounds the number of frames that Wait can be asked to run.
  if (!(*s >= 0) || *s > 36000) return "wait takes 0 to 36000 seconds";
  Wait(*s);
  return {};
}

std::string Driver::StateCommand(const ScriptCommand&) {
  // A byte that is not UTF-8 (a broken text table, a log line quoting a file) shows as U+FFFD
  // rather than failing the line.
  out_ << State().dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << std::endl;
  return {};
}

std::string Driver::ScreenshotCommand(const ScriptCommand& cmd) {
  const auto& a = cmd.args;
  if (a.size() != 1) return "usage: screenshot FILE";
  if (!screenshotter_) return "no renderer";
  std::filesystem::path file = a[0];
  // Only relative names are placed in the screenshot directory; without one they are passed on as
  // given, and absolute names stay untouched.
  if (file.is_relative() && !screenshotDir_.empty()) file = screenshotDir_ / file;
  std::string error;
  if (!screenshotter_(engine_, file, &error)) return "screenshot failed: " + error;
  return {};
}

// With `requireReach` false the tap is sent even if something is in the way, and the obstacle is
// returned afterwards. A hidden object gets no tap in either case, as there is no point to aim at.
std::string Driver::TapObject(GameObject* object, bool requireReach) {
  Vec2 centre;
  if (!object->ActiveInHierarchy() || !CentreOf(engine_, object, centre)) {
    return object->Path() + " is hidden";
  }
  // Only the centre is tested, so an object that is covered there counts as blocked even if its
  // edges are free.
  HitInfo info = HitTest(engine_, centre);
  std::string problem = HitProblem(info, object);
  if (!problem.empty() && requireReach) return "cannot tap " + object->Path() + ": " + problem;
  engine_.Tap(centre);
  engine_.Step(
      kFixedStep);  // a finger's tap lasts at least a frame: what it opened starts and draws
  return problem;
}

// With `onlyReport` set, the result is printed and the command succeeds, even for a path that
// matches no object.
std::string Driver::TapPath(const ScriptCommand& cmd, bool onlyReport) {
  GameObject* object = engine_.FindByPath(cmd.args[0]);
  std::string error = object ? TapObject(object, !onlyReport) : "no object at " + cmd.args[0];
  if (onlyReport) {
    out_ << (error.empty() ? "reached" : "not reached: " + error) << std::endl;
    return {};
  }
  return error;
}

std::string Driver::TapType(const std::string& typeName) {
  const ComponentType* type = engine_.Registry().Find(typeName);
  if (!type) return "unknown component type '" + typeName + "'";
  std::vector<GameObject*> matches;
  // Only tappable objects are searched, so a hidden one carrying the same component does not make
  // the name ambiguous.
  for (GameObject* candidate : TappableObjects(engine_)) {
    for (const auto& c : candidate->Components()) {
      if (type->isInstance(c.get())) {
        matches.push_back(candidate);
        // Stops at the first match, so an object with two components of this type is listed once
        // and not taken for several.
        break;
      }
    }
  }
  if (matches.empty()) return "no visible, tappable object carries " + typeName;
  // Several matches are an error that lists their paths, so the script can name one with `tap
  // PATH` instead.
  if (matches.size() > 1) {
    std::string list;
    for (GameObject* m : matches) list += " " + m->Path();
    return "several objects carry " + typeName + ":" + list;
  }
  return TapObject(matches.front());
}

nlohmann::json Driver::State() { return BuildState(nullptr); }

nlohmann::json Driver::StatePart(const std::string& key) {
  return key.empty() ? BuildState(nullptr) : BuildState(&key);
}

// Every `expect` reads one key; building the whole state for it (every UI node, every service)
// would cost most of a scripted run.
nlohmann::json Driver::BuildState(const std::string* onlyKey) {
  // A null `onlyKey` means the full state, where every key is wanted.
  auto wants = [onlyKey](std::string_view key) { return !onlyKey || *onlyKey == key; };
  nlohmann::json s = nlohmann::json::object();
  if (wants("scene")) s["scene"] = engine_.ActiveSceneName();
  // The defaults go in before the contributors run, so a key that no contributor fills still has a
  // value of the expected type: `expect locked == false` holds instead of finding nothing.
  s["screen"] = "none";
  s["view"] = nullptr;
  s["tappable"] = nlohmann::json::array();
  if (wants("tappable")) {
    for (GameObject* o : TappableObjects(engine_)) s["tappable"].push_back(o->Path());
  }
  s["inventory"] = nlohmann::json::array();
  s["dialogs"] = nlohmann::json::array();
  s["texts"] = nlohmann::json::array();
  s["images"] = nlohmann::json::array();
  const bool texts = wants("texts"), images = wants("images");
  if (texts || images) {
    WalkUi(engine_, [&](const UiNode& node) {
      // Nodes that are practically transparent are left out, since a player could not see their
      // text or image.
      if (node.alpha <= 0.001f) return;
      // The component lookup is skipped when the key is not wanted, so asking for `images` alone
      // costs no label lookups.
      if (const auto* label = texts ? node.object->GetComponent<TextLabel>() : nullptr;
          label && label->enabled && !label->text.empty())
        s["texts"].push_back(label->text);
      // Each image is a pair of path and sprite name, so `images[0][1]` selects the first sprite's
      // name.
      if (const auto* image = images ? node.object->GetComponent<Image>() : nullptr;
          image && image->enabled && !image->sprite.Empty())
        s["images"].push_back({node.object->Path(), image->sprite.name});
    });
  }
  s["locked"] = false;
  s["progress"] = {{"items", nlohmann::json::object()}, {"flags", nlohmann::json::object()}};
  // Contributors run in the order they were added, on the same object, so a later one sees and may
  // overwrite what earlier ones wrote.
  for (const Contributor& contributor : contributors_) {
    // A contributor without declared keys might fill the wanted one, so it has to run each time.
    bool asked = contributor.keys.empty();
    for (const std::string& key : contributor.keys) asked = asked || wants(key);
    if (asked) contributor.fill(engine_, s);
  }
  // Debug lines as they are; warnings and errors with their level, as standard error shows them.
  // Taken whatever the key, so a later `expect log` sees the same lines as after a full state.
  std::vector<LogLine> lines = Log::TakeNew(logCursor_);
  s["log"] = nlohmann::json::array();
  if (wants("log")) {
    for (const LogLine& line : lines) {
      if (line.level == LogLevel::Debug) {
        s["log"].push_back(line.text);
      } else {
        s["log"].push_back(std::string("[") + LevelName(line.level) + "] " + line.text);
      }
    }
  }
  return s;
}

std::string Driver::Expect(const ScriptCommand& cmd) {
  // expect PATH OP VALUE, VALUE being JSON (a bare word is taken as a string)
  std::string rest = cmd.rest;
  // Cuts the next blank-separated word off the front of `rest`; false when only blanks are left.
  // For "view == map" two calls take "view" and "==", leaving " map" for the value.
  auto word = [&](std::string& out) {
    size_t start = rest.find_first_not_of(" \t");
    if (start == std::string::npos) return false;
    size_t end = rest.find_first_of(" \t", start);
    out = rest.substr(start, end == std::string::npos ? std::string::npos : end - start);
    rest = end == std::string::npos ? "" : rest.substr(end);
    return true;
  };
  std::string path, op;
  if (!word(path) || !word(op)) return "usage: expect PATH OP VALUE";
  size_t start = rest.find_first_not_of(" \t");
  if (start == std::string::npos) return "usage: expect PATH OP VALUE";
  // The value is the whole remainder, blanks included, so `expect texts contains Hello world`
  // looks for "Hello world" without quotes.
  std::string valueText = rest.substr(start);
  // The last argument turns off exceptions: text that is not JSON comes back as discarded and is
  // then used as a string. A bare 5 or true does parse, so the string "5" needs its quotes.
  nlohmann::json expected = nlohmann::json::parse(valueText, nullptr, false);
  if (expected.is_discarded()) expected = valueText;
  // Reading the state uses up the new log lines whatever the path, so an `expect view` before an
  // `expect log` takes the earlier lines away from it.
  std::string error = CheckExpectation(StatePart(FirstJsonKey(path)), path, op, expected);
  return error.empty() ? "" : "expect " + path + " " + op + " " + valueText + ": " + error;
}

// Follows the path one step at a time: "inventory[0].item" goes to the key, then the array
// element, then its key. An empty path selects the whole state. The result is a copy, and null
// with `*found` false stands for a missing step.
nlohmann::json SelectJsonPath(const nlohmann::json& state, const std::string& path, bool* found) {
  const nlohmann::json* node = &state;
  *found = true;
  size_t i = 0;
  while (i < path.size()) {
    // Dots only separate, so leading or doubled ones change nothing.
    if (path[i] == '.') {
      ++i;
      continue;
    }
    if (path[i] == '[') {
      size_t close = path.find(']', i);
      if (close == std::string::npos) break;
      std::string index = path.substr(i + 1, close - i - 1);
      i = close + 1;
      // from_chars, not stoul: an index too large for any number is absent, not an exception.
      size_t position = 0;
      auto [end, error] = std::from_chars(index.data(), index.data() + index.size(), position);
      // The whole index must be digits: "-1", "1x" and an empty "[]" count as absent, just like a
      // position past the end.
      if (!node->is_array() || index.empty() || error != std::errc() ||
          end != index.data() + index.size() || position >= node->size()) {
        *found = false;
        return nullptr;
      }
      node = &(*node)[position];
      continue;
    }
    size_t end = path.find_first_of(".[", i);
    std::string key = path.substr(i, end == std::string::npos ? std::string::npos : end - i);
    i = end == std::string::npos ? path.size() : end;
    // The key must be checked first, because operator[] on a const object has undefined behaviour
    // for a missing key.
    if (!node->is_object() || !node->contains(key)) {
      *found = false;
      return nullptr;
    }
    node = &(*node)[key];
  }
  return *node;
}

// Must split the path as SelectJsonPath does, or `expect` would build the wrong part of the state.
// A path that starts with an index has no key and so asks for everything.
std::string FirstJsonKey(const std::string& path) {
  size_t start = path.find_first_not_of('.');
  if (start == std::string::npos || path[start] == '[') return {};
  size_t end = path.find_first_of(".[", start);
  return path.substr(start, end == std::string::npos ? std::string::npos : end - start);
}

// An absent path compares as null, so `== null` holds for it, and so does `!=` with any other
// value.
std::string CheckExpectation(const nlohmann::json& state, const std::string& path,
                             const std::string& op, const nlohmann::json& expected) {
  bool found = false;
  nlohmann::json actual = SelectJsonPath(state, path, &found);
  auto show = [](const nlohmann::json& j) {
    // Replaces bytes that are not UTF-8, since dump would otherwise throw while the message is
    // being built.
    return j.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
  };
  bool ok = false;
  if (op == "==") {
    ok = actual == expected;
  } else if (op == "!=") {
    // `contains` depends on the actual value: an equal element in an array, a substring in a
    // string, a key in an object. An array of texts holding "Hello" therefore does not contain
    // "Hel". Any other type contains nothing, so `!contains` holds for it, and for an absent path
    // too.
    ok = actual != expected;
  } else if (op == "contains" || op == "!contains") {
    bool has = false;
    if (actual.is_array()) {
      for (const auto& e : actual) has = has || e == expected;
    } else if (actual.is_string() && expected.is_string()) {
      has = actual.get<std::string>().find(expected.get<std::string>()) != std::string::npos;
    } else if (actual.is_object() && expected.is_string()) {
      has = actual.contains(expected.get<std::string>());
    }
    ok = op == "contains" ? has : !has;
  } else if (op == "<" || op == "<=" || op == ">" || op == ">=") {
    // Ordering works on numbers only; a string or an absent value gives an error instead of a
    // false comparison.
    if (!actual.is_number() || !expected.is_number())
      return "cannot compare " + show(actual) + " with " + op;
    double x = actual.get<double>(), y = expected.get<double>();
    ok = op == "<" ? x < y : op == "<=" ? x <= y : op == ">" ? x > y : x >= y;
  } else {
    return "unknown operator '" + op + "' (==, !=, <, <=, >, >=, contains, !contains)";
  }
  if (ok) return {};
  // Tells a missing path apart from a value that is really null, which the comparisons above treat
  // alike.
  return "actual " + (found ? show(actual) : std::string("(absent)"));
}

}  // namespace engine
