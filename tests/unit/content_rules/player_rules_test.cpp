// The player-facing content checks: a fixture stage that breaks each rule once, and the shipped
// content that breaks none.
#include "app/content_rules/player_rules.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "app/game_session.h"
#include "engine/data/registry.h"

namespace {

std::vector<std::string> Check(const std::filesystem::path& contentDir) {
  engine::ComponentRegistry registry;
  escape::GameSession::Register(registry);
  return escape::content_rules::CheckPlayerRules(contentDir, registry);
}

struct Broken {
  const char* rule;
  const char* message;
};

// tests/fixtures/player_rules: one view with a hotspot of every kind, an item dialog with a
// label and a close button, the hint dialog (its stage manager's hints are the ids of
// Tarnwell's table), a view nothing leads to. What is fine there stays silent: the
// small nail with its reason, the bolt where the left arrow would be (view 01 has no left
// neighbour), the English "Show the answer" that fits its button, the view reached by a zoom.
const Broken kBroken[] = {
    {"a small hotspot",
     "scenes/Rules.json: Game/Screen/Play/Views/01/Door/Keyhole/Button.rect: hotspot is 40 x 90, "
     "under the 64 x 64 a finger needs (a TapTargetException with its reason allows it)"},
    {"a small control",
     "scenes/Rules.json: Game/Screen/ItemDialog/Close/Button.rect: control is 80 x 80, under the "
     "88 x 88 a finger needs (a TapTargetException with its reason allows it)"},
    {"an exception without its reason",
     "scenes/Rules.json: Game/Screen/Play/Views/01/Crack/TapTargetException.reason: say why this "
     "target may be small"},
    {"a hotspot under an arrow",
     "scenes/Rules.json: Game/Screen/Play/Views/01/Latch/Button.rect: hotspot lies 74% under the "
     "down arrow (Game/Screen/Play/CommonUI/Down) in view 01; at most 10% may be"},
    {"an overflowing Japanese label",
     "scenes/Rules.json: Game/Screen/ItemDialog/Answer/Label/TextLabel.text (Japanese, text 2): "
     "\"答えをみる、そして閉じる\" needs 272 x 100 in 2 lines at size 34, its rect is 280 x 70"},
    {"a hint's answer that overflows the hint dialog",
     "scenes/Rules.json: Game/Screen/HintDialog/Hint/Answer/TextLabel.text (English, text 112, an "
     "answer): \"The window in the clock's hood shows moo...\" needs 516 x 164 in 4 lines at "
     "size 28, its rect is 520 x 130"},
    {"a missing glyph",
     "LocalizeText/Rules/English: text 101: U+2764 '\u2764' is not in the font "
     "NotoSansCJK-Regular.ttc (it would draw as an empty box)"},
    {"a missing glyph in a scene's own text",
     "scenes/Rules.json: Game/Screen/ItemDialog/Sign/TextLabel.text: U+2708 '\u2708' is not in the "
     "font NotoSansCJK-Regular.ttc (it would draw as an empty box)"},
    {"an unreachable view",
     "scenes/Rules.json: Game/Screen/Play/Views/03/Room: no arrow, zoom or move leads to this view "
     "from the first view Game/Screen/Play/Views/01"},
    {"an item that can never be got",
     "scenes/Rules.json: Game/Screen/Play/Views/01/Door/UseRoomManager.useParam: Item001 is "
     "needed here but nothing in the stage gives it"},
    {"an item got for nothing",
     "scenes/Rules.json: Game/Screen/Play/Views/01/Coin/GetRoomManager.getParam: Item002 is given "
     "here but nothing uses it or combines it"},
};

TEST(PlayerRules, EachBrokenRuleGivesItsExactMessageAndNothingElseComplains) {
  const std::vector<std::string> errors = Check(ESCAPE_TEST_FIXTURES "/player_rules");
  for (const Broken& b : kBroken) {
    EXPECT_NE(std::find(errors.begin(), errors.end(), b.message), errors.end())
        << b.rule << ": expected\n  " << b.message;
  }
  std::string all;
  for (const std::string& e : errors) all += "  " + e + "\n";
  EXPECT_EQ(errors.size(), std::size(kBroken)) << all;
}

TEST(PlayerRules, TheShippedContentPassesEveryRule) {
  EXPECT_EQ(Check(ESCAPE_CONTENT_DIR), std::vector<std::string>{});
}

}  // namespace
