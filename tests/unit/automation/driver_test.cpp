// The automation driver: commands, taps through hit testing, expectations and exit statuses.
#include "engine/automation/driver.h"

#include <sstream>

#include <gtest/gtest.h>

#include "engine/automation/script_reader.h"
#include "engine/core/log.h"
#include "engine/ui/text_label.h"
#include "tests/unit/core/recorder.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EngineFixture;
using testing_support::Recorder;

namespace {

// Runs scripts against a small scene and judges them by exit status, by the text in out and err,
// and by changes in the scene. DriverTest installs the scene and hands each script to the driver,
// whose taps on the Door end as pokes counted by its Recorder. Reading the state can take the log
// lines with it, so the order of reads matters. Quitter turns the back key into a quit, which lets
// a script end early. The script reader and the JSON paths behind expect are also tested on their
// own.
class Quitter : public Component {
 public:
  static constexpr std::string_view kTypeName = "Quitter";

 protected:
  void Update() override {
    if (engine().BackKeyDown()) engine().Quit();
  }
};

// Lid shares the Door's position and comes after it, so activating it covers the Door. Hidden has
// a Button but is inactive. The Canvas is 720 x 1280, so 360 640 is its centre, where the Door
// sits.
const char* kScene = R"({"objects": [
  {"name": "Canvas", "rect": {"size": [720, 1280]}, "components": [{"type": "Quitter"}], "children": [
    {"name": "Door", "rect": {"pos": [0, 0], "size": [200, 200]},
     "components": [{"type": "Image", "sprite": "door"}, {"type": "Button", "onClick": ["Recorder.Poke"]},
                    {"type": "Recorder", "label": "door"}]},
    {"name": "Hidden", "active": false, "rect": {"size": [100, 100]},
     "components": [{"type": "Image"}, {"type": "Button"}]},
    {"name": "Note", "rect": {"pos": [0, 400], "size": [300, 60]}, "components": [{"type": "TextLabel", "text": "Hello"}]},
    {"name": "Lid", "rect": {"pos": [0, 0], "size": [50, 50]}, "active": false, "components": [{"type": "Image"}]}
  ]}]})";

class DriverTest : public ::testing::Test {
 protected:
  // Members are built in declaration order, so the engine and both streams exist before the driver
  // gets them. The types must be registered before Install, because the scene names them.
  DriverTest() : driver(*fx.engine, out, err) {
    fx.registry.Add<Recorder>();
    fx.registry.Add<Quitter>();
    fx.Install(kScene);
  }
  // Only the input is new for each call: the scene, out and err carry over from earlier runs in
  // the same test.
  int Run(const std::string& script) {
    std::istringstream in(script);
    return driver.Run(in);
  }
  EngineFixture fx;
  std::ostringstream out, err;
  Driver driver;
};

TEST_F(DriverTest, TapReachesAButtonThroughHitTesting) {
  EXPECT_EQ(Run("tap Canvas/Door\ntap @Recorder\n"), 0) << err.str();
  EXPECT_EQ(fx.Find("Canvas/Door")->GetComponent<Recorder>()->pokes, 2);
}

TEST_F(DriverTest, FailingCommandNamesTheLineAndStopsTheScript) {
  EXPECT_EQ(Run("# a comment\n\ntap Canvas/Hidden\ntap Canvas/Door\n"), 1);
  EXPECT_NE(err.str().find("line 3: Canvas/Hidden is hidden"), std::string::npos) << err.str();
  EXPECT_EQ(fx.Find("Canvas/Door")->GetComponent<Recorder>()->pokes, 0);
}

TEST_F(DriverTest, TapOnACoveredObjectFailsButTapQuestionOnlyReports) {
  fx.Find("Canvas/Lid")->SetActive(true);
  EXPECT_EQ(Run("tap? Canvas/Door\n"), 0);
  EXPECT_NE(out.str().find("not reached: covered by Canvas/Lid"), std::string::npos) << out.str();
  EXPECT_EQ(Run("tap Canvas/Door\n"), 1);
  EXPECT_NE(err.str().find("covered by Canvas/Lid"), std::string::npos);
}

TEST_F(DriverTest, StateLineListsWhatAPlayerSees) {
  nlohmann::json s = driver.State();
  EXPECT_EQ(s["scene"], "Test");
  EXPECT_EQ(s["tappable"], nlohmann::json::array({"Canvas/Door"}));
  EXPECT_EQ(s["texts"], nlohmann::json::array({"Hello"}));
  EXPECT_EQ(s["images"][0], nlohmann::json::array({"Canvas/Door", "door"}));
  for (const char* key : {"screen", "view", "inventory", "dialogs", "locked", "progress", "log"})
    EXPECT_TRUE(s.contains(key)) << key;
}

TEST_F(DriverTest, TheStateLogCarriesWarningsAndErrorsWithTheirLevel) {
  driver.State();  // what came before
  Log::Debug("a debug line");
  Log::Warning("a warning");
  Log::Error("an error");
  EXPECT_EQ(driver.State()["log"],
            nlohmann::json::array({"a debug line", "[warning] a warning", "[error] an error"}));
  EXPECT_EQ(driver.State()["log"], nlohmann::json::array()) << "each line once";
}

TEST_F(DriverTest, ABadByteInATextNeverBreaksTheStateLine) {
  // Byte E9 opens a longer UTF-8 sequence that the space breaks off, and FF is not valid anywhere
  // in UTF-8. The JSON library's dump throws on such text by default, so the bytes have to be
  // replaced for the line to be written.
  fx.Find("Canvas/Note")->GetComponent<TextLabel>()->text = "caf\xe9 \xff";
  Log::Error("a file named \xfe");
  EXPECT_EQ(Run("state\nexpect texts contains \"Hello\"\n"), 1) << "the state ran, expect failed";
  std::string line = out.str().substr(0, out.str().find('\n'));
  nlohmann::json s = nlohmann::json::parse(line);
  EXPECT_EQ(s["texts"][0], "caf\xef\xbf\xbd \xef\xbf\xbd") << "U+FFFD for each bad byte";
  EXPECT_NE(err.str().find("actual [\"caf\xef\xbf\xbd"), std::string::npos) << err.str();
}

TEST_F(DriverTest, ExpectComparesStateValues) {
  // Adjacent literals join, so the third expect is one script line. A single failure among the
  // five would make the status 1.
  EXPECT_EQ(Run("expect scene == \"Test\"\nexpect texts contains \"Hello\"\nexpect tappable[0] == "
                "\"Canvas/Door\"\n"
                "expect view == null\nexpect texts !contains \"Bye\"\n"),
            0)
      << err.str();
  EXPECT_EQ(Run("expect scene == \"Other\"\n"), 1);
  EXPECT_NE(err.str().find("actual \"Test\""), std::string::npos) << err.str();
}

TEST_F(DriverTest, AStatePartIsThatKeyOfTheWholeStateAndAsksOnlyItsContributors) {
  int shelfCalls = 0;
  driver.AddStateContributor(
      [&](Engine&, nlohmann::json& s) {
        ++shelfCalls;
        s["shelf"] = {1, 2};
        s["dialogs"].push_back("shelf");
      },
      {"shelf", "dialogs"});
  driver.AddStateContributor([](Engine&, nlohmann::json& s) { s["dialogs"].push_back("any"); });
  nlohmann::json whole = driver.State();
  for (const auto& [key, value] : whole.items()) {
    // Reading the log empties it, so a second read could not match the whole state.
    if (key != "log") {
      EXPECT_EQ(driver.StatePart(key)[key], value) << key;
    }
  }
  EXPECT_EQ(whole["dialogs"], nlohmann::json::array({"shelf", "any"})) << "in registration order";
  shelfCalls = 0;
  driver.StatePart("view");
  driver.StatePart("texts");
  EXPECT_EQ(shelfCalls, 0);
  EXPECT_EQ(Run("expect shelf[1] == 2\n"), 0) << err.str();
  EXPECT_EQ(shelfCalls, 1);
  EXPECT_EQ(driver.StatePart("nothing").contains("nothing"), false);
  EXPECT_EQ(driver.StatePart("")["tappable"], whole["tappable"]) << "no key: the whole state";
}

TEST_F(DriverTest, ExpectTakesTheLogWhateverItsKeySoLaterLogsMatchAFullState) {
  Log::Debug("before");
  // This expect reads only view, yet it takes the line "before" as well. Hence the next script
  // sees just "after", and its second expect finds an empty log.
  ASSERT_EQ(Run("expect view == null\n"), 0) << err.str();
  Log::Debug("after");
  EXPECT_EQ(Run("expect log == [\"after\"]\nexpect log == []\n"), 0) << err.str();
  Log::Debug("last");
  EXPECT_EQ(driver.StatePart("log")["log"], nlohmann::json::array({"last"}));
}

TEST(JsonPathTest, TheFirstKeyOfAPathNamesTheStatePartItReads) {
  const std::pair<const char*, const char*> cases[] = {
      {"view", "view"},
      {"inventory[0].item", "inventory"},
      {"progress.flags.A", "progress"},
      {".scene", "scene"},
      {"[0]", ""},
      {"...", ""},
  };
  // An empty key makes StatePart return the whole state, so a path that starts with an index still
  // has something to read from.
  for (const auto& [path, key] : cases) EXPECT_EQ(FirstJsonKey(path), key) << path;
}

TEST_F(DriverTest, BackKeyQuitPrintsQuitAndEndsWithZero) {
  // The tap on Hidden would fail with status 1; status 0 shows that the quit ended the script
  // first.
  EXPECT_EQ(Run("key back\ntap Canvas/Hidden\n"), 0);
  EXPECT_NE(out.str().find("quit\n"), std::string::npos);
}

TEST_F(DriverTest, WaitAdvancesFrameTime) {
  double before = fx.engine->Time();
  EXPECT_EQ(Run("wait 1.5\n"), 0);
  EXPECT_NEAR(fx.engine->Time() - before, 1.5, 1e-6);
}

TEST_F(DriverTest, UnknownCommandsAndBadArgumentsFail) {
  // nan, inf and 0x10 are forms that the C library's strtod accepts, yet the driver must refuse
  // them. The long scene number, about 10^20, is too large for 64 bits.
  const char* bad[] = {"jump\n",
                       "wait soon\n",
                       "tap-at 1\n",
                       "tap-at 360abc 640xyz\n",
                       "tap-at 360 nan\n",
                       "tap-at inf 640\n",
                       "tap-at 0x10 640\n",
                       "wait 1s\n",
                       "wait 0.5.5\n",
                       "key home\n",
                       "tap\n",
                       "screenshot a.png\n",
                       "expect view\n",
                       "tap \"unclosed\n",
                       "scene NoSuchScene\n",
                       "scene 99999999999999999999\n",
                       "scene -1\n"};
  for (const char* line : bad) {
    err.str("");
    EXPECT_EQ(Run(line), 1) << line;
    EXPECT_FALSE(err.str().empty()) << line;
  }
}

TEST_F(DriverTest, NumbersMustBeWholeDecimalNumbers) {
  EXPECT_EQ(Run("tap-at 360abc 640xyz\n"), 1);
  EXPECT_EQ(err.str(), "line 1: tap-at takes two numbers, not '360abc' '640xyz'\n");
  EXPECT_EQ(fx.Find("Canvas/Door")->GetComponent<Recorder>()->pokes, 0) << "no tap at 360 640";
  // An exponent, a plus sign and a missing leading zero are accepted. 3.6e2 is 360, so the tap
  // lands in the middle of the canvas, on the Door.
  EXPECT_EQ(Run("tap-at 3.6e2 +640.0\nwait .25\n"), 0) << err.str();
  EXPECT_EQ(fx.Find("Canvas/Door")->GetComponent<Recorder>()->pokes, 1);
}

TEST(ScriptReaderTest, SplitsWordsHonouringQuotesAndComments) {
  auto cmd = ParseScriptLine(R"(expect texts contains "a # b" # trailing)");
  ASSERT_TRUE(cmd);
  EXPECT_EQ(cmd->name, "expect");
  EXPECT_EQ(cmd->args, (std::vector<std::string>{"texts", "contains", "a # b"}));
  // args has the quotes removed, while rest keeps them as typed; both lose the trailing comment,
  // but not the # inside the quotes.
  EXPECT_EQ(cmd->rest, R"(texts contains "a # b")");
  EXPECT_FALSE(ParseScriptLine("   # only a comment"));
  EXPECT_FALSE(ParseScriptLine(""));
}

TEST(JsonPathTest, SelectsNestedValuesAndReportsAbsence) {
  nlohmann::json s = {{"inventory", {{{"item", "Item003"}}}},
                      {"progress", {{"flags", {{"LogicFlag001", 1}}}}}};
  bool found = false;
  EXPECT_EQ(SelectJsonPath(s, "inventory[0].item", &found), "Item003");
  EXPECT_TRUE(found);
  EXPECT_EQ(SelectJsonPath(s, "progress.flags.LogicFlag001", &found), 1);
  SelectJsonPath(s, "inventory[4].item", &found);
  EXPECT_FALSE(found);
  // Found by fuzzing: an index too large for any number threw instead of reading as absent.
  SelectJsonPath(s, "inventory[" + std::string(80, '0') + "1" + std::string(30, '0') + "]", &found);
  EXPECT_FALSE(found);
  SelectJsonPath(s, "inventory[-1]", &found);
  EXPECT_FALSE(found);
  // An empty string means the expectation holds; a missing value gives a message instead.
  EXPECT_EQ(CheckExpectation(s, "progress.flags.LogicFlag001", ">=", 1), "");
  EXPECT_NE(CheckExpectation(s, "progress.flags.LogicFlag002", "==", 1), "");
}

}  // namespace
