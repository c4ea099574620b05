// The command line of the game's executable.
#include "app/options.h"

#include <cstdlib>
#include <fstream>
#include <system_error>

namespace escape {

// Turns the command line into an AppOptions and checks the paths it names. ParseOptions starts
// from defaults, lets a repeated option overwrite its earlier value, and settles the mode after
// the last argument, because --headless and --script need each other in either order. PathProblem
// then looks at the file system, for the modes it covers. Both report failure as text:
// ParseOptions through `error` beside an empty optional, PathProblem as a non-empty string.
std::string UsageText() {
  return "usage: escape [--headless --script FILE|- [--screenshot-dir DIR]]\n"
         "              [--list-components] [--validate-content] [--version]\n"
         "              [--solve STAGE [--solve-script FILE] [--solve-max-states N] "
         "[--solve-every-order]]\n"
         "  device profile: --save-dir DIR --content-dir DIR --platform android|ios\n"
         "                  --system-language NAME --consent-rules apply|none\n"
         "                  --ads fill|nofill|fail --store ok|fail --seed N\n"
         "  window: --font FILE --sound-dir DIR --exit-after-first-frame\n"
         "  saves: --save-commit step|each (each: every save written at once, for tests)\n";
}

// A variable that is set but empty counts as unset. XDG_DATA_HOME=/data gives /data/escape; with
// only HOME=/home/me the result is /home/me/.local/share/escape.
std::filesystem::path DefaultSaveDir() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg)
    return std::filesystem::path(xdg) / "escape";
  if (const char* home = std::getenv("HOME"); home && *home) {
    return std::filesystem::path(home) / ".local" / "share" / "escape";
  }
  // Last resort when neither variable helps: saves here last only as long as the system keeps its
  // temporary files.
  return std::filesystem::temp_directory_path() / "escape";
}

// `args` must not include the program's name, which would be rejected like any other stray word.
// `error` must not be null, since each failure writes through it.
std::optional<AppOptions> ParseOptions(const std::vector<std::string>& args, std::string* error) {
  AppOptions o;
#ifdef ESCAPE_CONTENT_DIR
  o.profile.contentDir = ESCAPE_CONTENT_DIR;
#endif
  o.profile.saveDir = DefaultSaveDir();
#ifdef ESCAPE_SOUND_DIR
  o.soundDir = ESCAPE_SOUND_DIR;
#endif
  bool headless = false;
  auto fail = [&](const std::string& message) -> std::optional<AppOptions> {
    *error = message;
    return std::nullopt;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Takes the next argument whatever it looks like, even with leading dashes, and moves `i` past
    // it so that the loop does not read it as an option. Returns false when nothing follows.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) return false;
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--headless") {
      headless = true;
    } else if (a == "--list-components") {
      o.mode = AppOptions::Mode::ListComponents;
    } else if (a == "--validate-content") {
      o.mode = AppOptions::Mode::ValidateContent;
    } else if (a == "--version") {
      o.mode = AppOptions::Mode::Version;
    } else if (a == "--help" || a == "-h") {
      o.mode = AppOptions::Mode::Help;
    } else if (a == "--solve-every-order") {
      o.solveEveryOrder = true;
    } else if (a == "--exit-after-first-frame") {
      o.exitAfterFirstFrame = true;
    } else if (!value(v)) {
      // Reached when no argument follows, which an unknown last option also causes, hence the
      // double wording. The condition has already consumed a value for every branch below, so an
      // option without a value must be tested above this one.
      return fail(a.rfind("--", 0) == 0 ? "option " + a + " needs a value or is unknown"
                                        : "unexpected argument " + a);
    } else if (a == "--solve") {
      if (v.empty()) return fail("--solve takes a stage scene name");
      o.mode = AppOptions::Mode::Solve;
      o.solveStage = v;
      o.saveInMemory = true;
    } else if (a == "--solve-script") {
      o.solveScriptOut = v;
    } else if (a == "--solve-max-states") {
      // Checked before std::stol, which would read "12abc" as 12 and accept a sign. Twelve digits
      // fit a 64-bit long.
      if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 12)
        return fail("--solve-max-states takes a whole number");
      o.solveMaxStates = std::stol(v);
    } else if (a == "--script") {
      o.script = v;
    } else if (a == "--screenshot-dir") {
      o.screenshotDir = v;
    } else if (a == "--save-dir") {
      o.profile.saveDir = v;
    } else if (a == "--content-dir") {
      o.profile.contentDir = v;
    } else if (a == "--sound-dir") {
      o.soundDir = v;
    } else if (a == "--font") {
      o.fontPath = v;
    } else if (a == "--platform") {
      // The result is empty for a word that is not in the name table, so the profile changes only
      // for a known one. The consent, ads and store options work the same way.
      auto platform = engine::ParseMode(engine::kPlatformNames, v);
      if (!platform) return fail("--platform takes android or ios");
      o.profile.platform = *platform;
    } else if (a == "--system-language") {
      if (v.empty()) return fail("--system-language takes a language name");
      o.profile.systemLanguage = v;
    } else if (a == "--consent-rules") {
      auto rules = engine::ParseMode(engine::kConsentRulesNames, v);
      if (!rules) return fail("--consent-rules takes apply or none");
      o.profile.consentRules = *rules;
    } else if (a == "--ads") {
      auto ads = engine::ParseMode(engine::kAdsModeNames, v);
      if (!ads) return fail("--ads takes fill, nofill or fail");
      o.profile.ads = *ads;
    } else if (a == "--store") {
      auto store = engine::ParseMode(engine::kStoreModeNames, v);
      if (!store) return fail("--store takes ok or fail");
      o.profile.store = *store;
    } else if (a == "--save-commit") {
      if (v != "step" && v != "each") return fail("--save-commit takes step or each");
      // Only two words get this far, so a later "step" also undoes an earlier "each".
      o.saveEachChange = v == "each";
    } else if (a == "--seed") {
      // The largest 19-digit number, 9999999999999999999, is below the uint64_t limit of
      // 18446744073709551615, so std::stoull cannot overflow. Twenty digits are refused even where
      // the number would fit.
      if (v.empty() || v.find_first_not_of("0123456789") != std::string::npos || v.size() > 19)
        return fail("--seed takes a whole number");
      o.seed = std::stoull(v);
    } else {
      return fail("unknown option " + a);
    }
  }
  if (headless) {
    if (o.script.empty()) return fail("--headless needs --script FILE (or - for standard input)");
    // Only the default mode is replaced: --headless with --validate-content still validates,
    // though it needs a --script as well.
    if (o.mode == AppOptions::Mode::Window) o.mode = AppOptions::Mode::Headless;
  } else if (!o.script.empty()) {
    return fail("--script needs --headless");
  }
  // Every mode except Window gets a headless profile, the solver and the content checks included.
  o.profile.headless = o.mode != AppOptions::Mode::Window;
  return o;
}

namespace {

namespace fs = std::filesystem;

// Empty when `file` can be opened and read as a stream of lines: a regular file or a pipe.
std::string UnreadableFile(const fs::path& file) {
  // With an error code, status() reports a missing path instead of throwing. A path whose status
  // cannot be read counts as missing too.
  std::error_code ec;
  fs::file_status status = fs::status(file, ec);
  if (!fs::exists(status)) return "there is no such file";
  if (fs::is_directory(status)) return "it is a directory";
  if (!fs::is_regular_file(status) && !fs::is_fifo(status) && !fs::is_character_file(status))
    return "it is no file";
  // Type alone does not show whether this process may read the file; opening it does.
  std::ifstream in(file, std::ios::binary);
  if (!in) return "it cannot be opened for reading";
  return {};
}

// Empty when `dir` is a directory, or (when `mayBeMissing`) nothing yet.
std::string NotADirectory(const fs::path& dir, bool mayBeMissing) {
  std::error_code ec;
  fs::file_status status = fs::status(dir, ec);
  if (fs::is_directory(status)) return {};
  // A missing directory can be acceptable, but a file in its place is refused either way.
  if (!fs::exists(status)) return mayBeMissing ? "" : "there is no such directory";
  return "it is no directory";
}

}  // namespace

std::string PathProblem(const AppOptions& o) {
  using Mode = AppOptions::Mode;
  if (o.mode != Mode::Headless && o.mode != Mode::Window && o.mode != Mode::ValidateContent)
    return {};
  auto problem = [](const std::string& what, const fs::path& path, const std::string& why) {
    return why.empty() ? std::string() : what + " " + path.string() + ": " + why;
  };
  std::string found;
  // Keeps the first problem only. The arguments are evaluated before each call, so later paths are
  // still looked up after one has failed.
  auto check = [&](std::string next) {
    if (found.empty()) found = std::move(next);
  };
  check(problem("--content-dir", o.profile.contentDir, NotADirectory(o.profile.contentDir, false)));
  if (o.mode == Mode::ValidateContent) return found;
  if (o.mode == Mode::Headless && o.script != "-")
    check(problem("--script", o.script, UnreadableFile(o.script)));
  check(problem("--save-dir", o.profile.saveDir, NotADirectory(o.profile.saveDir, true)));
  if (!o.screenshotDir.empty())
    check(problem("--screenshot-dir", o.screenshotDir, NotADirectory(o.screenshotDir, true)));
  // An empty path means that no font was given; without this test it would be reported as a
  // missing file.
  if (!o.fontPath.empty()) check(problem("--font", o.fontPath, UnreadableFile(o.fontPath)));
  return found;
}

}  // namespace escape
