// The consent sandbox: rules, the dialog on screen, stored answers and their file.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/atomic_file.h"
#include "engine/services/sandbox_consent.h"
#include "engine/services/url_opener.h"
#include "engine/ui/text_label.h"
#include "tests/unit/services/services_test_support.h"

using namespace engine;
using namespace engine::services;

namespace {

// Drives SandboxConsent on a test engine the way a player would: Show puts up a dialog, taps on
// the card flip its toggles, Confirm stores the answers, and State reads them back. Install has to
// run before a dialog can be shown, since it builds the sandbox and registers it with the engine.
// Restart starts the engine again on the same save directory, so an answer seen after it has come
// from disk. The identifier below is both the key of the question and the name of its file in that
// directory.
constexpr const char* kId = "GDPR_CONSENT";

// The final `true` is the position the toggle takes while no answer is stored; a stored answer
// overrides it. The four addresses become Link0 to Link3 on the card, so Link1 is one.example and
// Link3 is maker.example.
ConsentDialog AdsDialog() {
  ConsentDialog dialog;
  dialog.AddSectionWithToggle(kId, "Ads Personalization", "When enabled, you'll see ads...", true);
  dialog.AddPrivacyPolicies({"https://ads.example/privacy", "https://one.example/privacy",
                             "https://two.example/privacy", "https://maker.example/games"});
  return dialog;
}

// Counts instead of setting a flag, so a close callback that ran twice would show up as 2. The
// callback is bound to the object's address, so the object must stay in place while a dialog can
// still close.
struct Closings {
  int count = 0;
  void Closed() { ++count; }
};

// Stands in for the real opener and keeps the addresses in the order they were opened. Each view
// is copied into a string, because the text behind a string_view may not outlast the call.
class FakeOpener : public UrlOpener {
 public:
  bool Open(std::string_view address) override {
    opened.emplace_back(address);
    return true;
  }
  void Tick(double) override {}
  std::vector<std::string> opened;
};

// Waits for the dialog in a routine, as the loading scene does.
class ConsentWaiter : public Component {
 public:
  static constexpr std::string_view kTypeName = "ConsentWaiter";
  bool done = false;
  // The parameter keeps the session alive; the condition only borrows it (GCC 12 destroys a
  // heap-owning capture of a co_await temporary twice).
  Routine Ask(std::shared_ptr<const ConsentSession> session) {
    const ConsentSession* asked = session.get();
    co_await WaitUntil{[asked] { return asked->Closed(); }};
    done = true;
  }
};

// Adds a consent sandbox to the shared services fixture. No sandbox exists until Install runs,
// which lets a test first write a damaged file or start the engine with another profile.
class ConsentSandboxTest : public testing_support::ServicesTest {
 protected:
  // The reference is taken before the pointer is moved into the engine; moving a unique_ptr leaves
  // the object where it is, so the reference stays good while the engine keeps the system. After a
  // Restart, use the reference it returns and not an earlier one.
  SandboxConsent& Install(bool rulesApply = true) {
    Engine().MutableProfile().consentRules =
        rulesApply ? engine::ConsentRules::Apply : engine::ConsentRules::None;
    auto sandbox = std::make_unique<SandboxConsent>(Engine());
    SandboxConsent& ref = *sandbox;
    Engine().AddSystem<ConsentService>(std::move(sandbox));
    return ref;
  }
  // A new run of the app on the same save directory.
  SandboxConsent& Restart(bool rulesApply = true) {
    // Start gets a newly made profile, so the rules setting of the previous run is not carried
    // over and Install sets it again.
    fx.Start(testing_support::ServicesProfile(dir));
    return Install(rulesApply);
  }
  // Buttons carry their text on a child named Label. A missing child gives an empty string, so a
  // comparison with "On" fails with a readable message instead of dereferencing null.
  std::string Caption(const std::string& path) {
    GameObject* label = fx.Find(path + "/Label");
    return label ? label->GetComponent<TextLabel>()->text : "";
  }

  Closings closings;
};

// Both settings are tried, because a result that ignored the profile would pass one of the two
// checks.
TEST_F(ConsentSandboxTest, RulesComeFromTheDeviceProfile) {
  EXPECT_TRUE(Install(true).RulesApply());
  EXPECT_FALSE(Restart(false).RulesApply());
}

TEST_F(ConsentSandboxTest, AQuestionNeverAnsweredIsUnknown) {
  EXPECT_EQ(Install().State(kId), ConsentState::Unknown);
  // The numbers are pinned so that reordering the enumerators fails here. With Unknown at 0, a
  // zero-initialized state reads as unanswered and not as a refusal.
  EXPECT_EQ(static_cast<int>(ConsentState::Unknown), 0);
  EXPECT_EQ(static_cast<int>(ConsentState::No), 1);
  EXPECT_EQ(static_cast<int>(ConsentState::Yes), 2);
}

// Follows one answer all the way: the toggle starts on, a tap turns it off on the card, State
// stays Unknown until Confirm, and then the No must show in memory, in the file and in the next
// run.
TEST_F(ConsentSandboxTest, TurningTheToggleOffAndConfirmingStoresNoAcrossRuns) {
  SandboxConsent& consent = Install();
  auto session = consent.Show(AdsDialog(), Callback<>::Of<&Closings::Closed>(&closings));
  ASSERT_TRUE(Visible("Services/Dialogs/Consent"));
  EXPECT_EQ(consent.Toggles(), std::vector<bool>{true}) << "the toggle starts on";
  EXPECT_EQ(Caption("Services/Dialogs/Consent/Card/Toggle0"), "On");
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Toggle0"));
  EXPECT_EQ(Caption("Services/Dialogs/Consent/Card/Toggle0"), "Off");
  EXPECT_FALSE(session->Closed());
  EXPECT_EQ(consent.State(kId), ConsentState::Unknown) << "nothing is stored before confirming";

  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_TRUE(session->Closed());
  EXPECT_EQ(closings.count, 1);
  EXPECT_FALSE(Visible("Services/Dialogs/Consent"));
  EXPECT_EQ(consent.State(kId), ConsentState::No);

  // The file holds the state as a word, not as the enumerator's number. Its name is the bare
  // identifier with no extension.
  auto doc = nlohmann::json::parse(ReadWholeFile(dir.path() / kId).value());
  EXPECT_EQ(doc["state"], "No");
  EXPECT_EQ(doc["id"], kId);
  // A .tmp file left behind would mean that the write had not been carried through to the final
  // name.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "GDPR_CONSENT.tmp"));
  // The restarted sandbox has not been shown a dialog, so this No can come only from the file.
  EXPECT_EQ(Restart().State(kId), ConsentState::No);
}

// The toggle is not touched, so its starting position of on is what Confirm stores. The session
// returned by Show is dropped here, and the dialog still stays up.
TEST_F(ConsentSandboxTest, ConfirmingWithTheToggleOnStoresYes) {
  SandboxConsent& consent = Install();
  consent.Show(AdsDialog());
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_EQ(consent.State(kId), ConsentState::Yes);
  EXPECT_EQ(Restart().State(kId), ConsentState::Yes);
}

// The first round stores No. If the second dialog started from the `true` in AdsDialog, its
// caption would be "On" and the single tap would turn it off, storing No again instead of Yes.
TEST_F(ConsentSandboxTest, AReopenedDialogStartsAtTheStoredAnswer) {
  SandboxConsent& consent = Install();
  consent.Show(AdsDialog());
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Toggle0"));
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  fx.Frames(1);
  consent.Show(AdsDialog());
  EXPECT_EQ(Caption("Services/Dialogs/Consent/Card/Toggle0"), "Off");
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Toggle0"));
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_EQ(consent.State(kId), ConsentState::Yes);
}

// The Game button is 720 by 1280, so it lies under the whole dialog. The same tap fails while the
// dialog is up and succeeds after Confirm, which shows that the dialog was what blocked it.
TEST_F(ConsentSandboxTest, TheDialogIsModal) {
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "Game", "rect": {"size": [720, 1280]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]})"));
  Install().Show(AdsDialog());
  EXPECT_FALSE(TapPath("Game"));
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_TRUE(TapPath("Game"));
}

TEST_F(ConsentSandboxTest, TheBackKeyIsTakenAndIgnoredWhileTheDialogAsks) {
  SandboxConsent& consent = Install();
  auto* game = Engine().CreateObject("Game")->AddComponent<testing_support::BackKeyProbe>();
  consent.Show(AdsDialog(), Callback<>::Of<&Closings::Closed>(&closings));
  Engine().PressBack();
  fx.Frames(1);
  EXPECT_EQ(game->seen, 0) << "the game under the dialog never sees it";
  EXPECT_TRUE(consent.Showing()) << "only Confirm answers";
  EXPECT_EQ(closings.count, 0);
  EXPECT_EQ(consent.State(kId), ConsentState::Unknown);

  // The second press proves that the probe does count presses; without it, a probe that received
  // nothing at all would satisfy the check for 0 above.
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  Engine().PressBack();
  fx.Frames(1);
  EXPECT_EQ(game->seen, 1);
}

TEST_F(ConsentSandboxTest, ARoutineWaitsUntilTheDialogCloses) {
  SandboxConsent& consent = Install();
  GameObject* loader = Engine().CreateObject("Loader");
  auto* waiter = loader->AddComponent<ConsentWaiter>();
  waiter->StartRoutine(waiter->Ask(consent.Show(AdsDialog())));
  fx.Seconds(3);
  EXPECT_FALSE(waiter->done) << "the routine waits for as long as it takes";
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  // The wait condition is looked at again as frames run, so the routine needs a frame after
  // Confirm before it can set `done`.
  fx.Frames(1);
  EXPECT_TRUE(waiter->done);
}

TEST_F(ConsentSandboxTest, PrivacyLinksOpenThroughTheAddressOpener) {
  // AddSystem returns the interface type it was registered under, hence the cast back to
  // FakeOpener when the recorded addresses are read.
  auto* opener = &Engine().AddSystem<UrlOpener>(std::make_unique<FakeOpener>());
  Install().Show(AdsDialog());
  EXPECT_EQ(Caption("Services/Dialogs/Consent/Card/Link1"), "one.example");
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Link1"));
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Link3"));
  EXPECT_EQ(
      static_cast<FakeOpener*>(opener)->opened,
      (std::vector<std::string>{"https://one.example/privacy", "https://maker.example/games"}));
  EXPECT_TRUE(Visible("Services/Dialogs/Consent")) << "opening a link does not close the dialog";
}

// Queued counts the dialog on screen too, so two Show calls give 2. Both dialogs use the same
// object path; the first Confirm answers the ads question and the second one answers OTHER.
TEST_F(ConsentSandboxTest, ASecondDialogWaitsForTheFirst) {
  SandboxConsent& consent = Install();
  auto first = consent.Show(AdsDialog());
  ConsentDialog other;
  other.AddSectionWithToggle("OTHER", "Other", "text", false);
  auto second = consent.Show(other);
  EXPECT_EQ(consent.Queued(), 2u);
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_TRUE(first->Closed());
  EXPECT_FALSE(second->Closed());
  // A single `false` is the toggle of the second dialog, so that one has taken the first one's
  // place.
  EXPECT_EQ(consent.Toggles(), std::vector<bool>{false});
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_TRUE(second->Closed());
  EXPECT_EQ(consent.State("OTHER"), ConsentState::No);
  EXPECT_EQ(consent.State(kId), ConsentState::Yes);
}

TEST_F(ConsentSandboxTest, ADamagedFileCountsAsUnansweredAndIsReplaced) {
  // The JSON stops right after the key, so it cannot be parsed. The stream is a temporary and
  // closes at the end of the statement, which puts the text on disk before the sandbox is
  // installed.
  std::ofstream(dir.path() / kId) << "{\"format\": 1, \"state\": ";
  SandboxConsent& consent = Install();
  EXPECT_EQ(consent.State(kId), ConsentState::Unknown);
  EXPECT_TRUE(Log::Contains("is damaged"));
  consent.Show(AdsDialog());
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_EQ(Restart().State(kId), ConsentState::Yes);
}

TEST_F(ConsentSandboxTest, AnUnwritableSaveDirectoryKeepsTheAnswerForThisRun) {
  // A regular file takes the place of the save directory. Creating a file beneath it fails
  // whatever rights the test runs with, which removing write permission would not ensure for a
  // privileged user.
  std::ofstream(dir.path() / "not-a-dir") << "x";
  DeviceProfile profile = testing_support::ServicesProfile(dir);
  profile.saveDir = dir.path() / "not-a-dir";
  fx.Start(profile);
  SandboxConsent& consent = Install();
  consent.Show(AdsDialog());
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_EQ(consent.State(kId), ConsentState::Yes);
  EXPECT_TRUE(Log::Contains("could not store the answer"));
}

TEST_F(ConsentSandboxTest, IdentifiersThatCannotNameAFileAreNeverWrittenOutside) {
  SandboxConsent& consent = Install();
  ConsentDialog dialog;
  // Joined to the save directory, this identifier would name a file called "escape" in the parent
  // directory, which is the path checked below.
  dialog.AddSectionWithToggle("../escape", "t", "x", true);
  consent.Show(dialog);
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_FALSE(std::filesystem::exists(dir.path().parent_path() / "escape"));
  EXPECT_EQ(consent.State("../escape"), ConsentState::Yes) << "answered for this run only";
}

// The toggle is switched off but not confirmed when the new scene replaces the old one. Had the
// dialog been rebuilt from its starting values, Confirm would store Yes.
TEST_F(ConsentSandboxTest, TheDialogReturnsAboveANewScene) {
  const char* scene = R"({"objects": [{"name": "Game", "rect": {"size": [720, 1280]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]})";
  SandboxConsent& consent = Install();
  consent.Show(AdsDialog());
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Toggle0"));
  ASSERT_TRUE(fx.Install(scene));
  fx.Frames(1);
  EXPECT_EQ(Caption("Services/Dialogs/Consent/Card/Toggle0"), "Off") << "rebuilt as it was";
  ASSERT_TRUE(TapPath("Services/Dialogs/Consent/Card/Confirm"));
  EXPECT_EQ(consent.State(kId), ConsentState::No);
}

}  // namespace
