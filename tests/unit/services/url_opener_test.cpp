// Opening addresses: the scheme filter, recording in headless runs, and launching the desktop
// opener with the address as one argument, never through a shell.
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "engine/services/atomic_file.h"
#include "engine/services/sandbox_url_opener.h"
#include "tests/unit/services/services_test_support.h"

using namespace engine;
using namespace engine::services;
using namespace std::chrono_literals;

namespace {

// Checks which addresses may be opened and what becomes of the accepted ones. The filter is tested
// alone with a table of addresses. The opener is then tested on an engine, either only recording
// or launching a small script that writes down its arguments. A launched child passes through two
// stages: it exits, and later a Poll or a frame's Tick collects it, which is when its result is
// recorded and logged. Tests therefore wait for the exit first and collect afterwards.
struct AddressCase {
  std::string address;
  bool openable;
};

class AddressFilterTest : public ::testing::TestWithParam<AddressCase> {};

TEST_P(AddressFilterTest, OnlyWebAndStoreSchemesOpen) {
  EXPECT_EQ(IsOpenableAddress(GetParam().address), GetParam().openable) << GetParam().address;
}

// The refused rows each break a rule: the scheme must match whole (httpx fails), be followed by
// :// and then by something more, with no leading space, no control character such as a newline or
// \x7f, and no excessive length; the last row has 8 + 5000 = 5008 characters. The upper-case row
// shows that case does not matter in the scheme.
INSTANTIATE_TEST_SUITE_P(
    Schemes, AddressFilterTest,
    ::testing::Values(AddressCase{"http://example.com", true},
                      AddressCase{"https://example.com/page?q=1#top", true},
                      AddressCase{"HTTPS://EXAMPLE.COM", true},
                      AddressCase{"market://details?id=com.maker.game", true},
                      AddressCase{"itms-apps://itunes.apple.com/app/id123", true},
                      AddressCase{"https://x;rm -rf", true},  // allowed, and must stay one argument
                      AddressCase{"file:///etc/passwd", false},
                      AddressCase{"javascript:alert(1)", false},
                      AddressCase{"javascript://%0aalert(1)", false},
                      AddressCase{"intent://scan#Intent;end", false},
                      AddressCase{"ftp://example.com", false},
                      AddressCase{"httpx://example.com", false}, AddressCase{"example.com", false},
                      AddressCase{"https:example.com", false}, AddressCase{"https://", false},
                      AddressCase{"", false}, AddressCase{" https://example.com", false},
                      AddressCase{"https://example.com/\nrm -rf", false},
                      AddressCase{"https://example.com/\x7f", false},
                      AddressCase{"https://" + std::string(5000, 'a'), false}));

class UrlOpenerTest : public testing_support::ServicesTest {
 protected:
  SandboxUrlOpener& Install(UrlOpenerSettings settings = {}) {
    auto sandbox = std::make_unique<SandboxUrlOpener>(Engine(), std::move(settings));
    // Taken before the move, which leaves the local pointer empty; the engine owns the opener from
    // then on, so the reference is good only as long as the engine keeps it.
    SandboxUrlOpener& ref = *sandbox;
    Engine().AddSystem<UrlOpener>(std::move(sandbox));
    return ref;
  }
  // An opener that writes how many arguments it got and each one, bracketed.
  std::filesystem::path FakeOpener(int exitStatus = 0) {
    std::filesystem::path script = dir.path() / "fake-opener";
    std::ofstream(script) << "#!/bin/sh\n"
                          << "out=\"$(dirname \"$0\")/args\"\n"
                          << "printf '%s\\n' \"$#\" > \"$out\"\n"
                          << "for a in \"$@\"; do printf '[%s]\\n' \"$a\" >> \"$out\"; done\n"
                          << "exit " << exitStatus << "\n";
    ::chmod(script.c_str(), 0755);
    return script;
  }
  // The fallback is a text the script could not write, so a failed comparison tells a missing run
  // from a wrong one.
  std::string Args() { return ReadWholeFile(dir.path() / "args").value_or("<opener never ran>"); }
};

TEST_F(UrlOpenerTest, HeadlessRunsRecordAcceptedAddressesAndLaunchNothing) {
  SandboxUrlOpener& opener = Install();
  EXPECT_FALSE(opener.Launches());
  EXPECT_TRUE(Engine::Current()->System<UrlOpener>()->Open("https://example.com/apps"));
  EXPECT_TRUE(opener.Open("market://details?id=com.maker.game"));
  EXPECT_EQ(opener.Opened(), (std::vector<std::string>{"https://example.com/apps",
                                                       "market://details?id=com.maker.game"}));
  EXPECT_EQ(opener.Launcher().Running(), 0u);
}

TEST_F(UrlOpenerTest, RefusedAddressesAreLoggedAndNeverOpened) {
  UrlOpenerSettings settings;
  // The fixture's profile is headless, where the default is to record only, so launching has to be
  // asked for.
  settings.launch = true;
  settings.opener = FakeOpener().string();
  SandboxUrlOpener& opener = Install(settings);
  EXPECT_FALSE(opener.Open("file:///etc/passwd"));
  EXPECT_FALSE(opener.Open("javascript:alert(1)"));
  EXPECT_TRUE(opener.Opened().empty());
  EXPECT_EQ(opener.Refused().size(), 2u);
  EXPECT_EQ(Log::Count("Refused to open"), 2u);
  EXPECT_EQ(opener.Launcher().Running(), 0u);
  // A quick opener could have finished before the Running check; the missing args file shows that
  // it never ran at all.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "args"));
}

TEST_F(UrlOpenerTest, TheOpenerGetsTheAddressAsOneArgumentAndNoShellSeesIt) {
  UrlOpenerSettings settings;
  settings.launch = true;
  settings.opener = FakeOpener().string();
  SandboxUrlOpener& opener = Install(settings);
  // If a shell read the address, the touch after the semicolon, in $( ), in the backquotes or
  // after && would create this file.
  const std::string marker = (dir.path() / "PWNED").string();
  const std::string address = "https://x;rm -rf;touch " + marker + " $(touch " + marker +
                              ") `touch " + marker + "` && touch " + marker;
  ASSERT_TRUE(opener.Open(address));
  EXPECT_EQ(opener.Launcher().Running(), 1u) << "Open returns without waiting for the opener";
  ASSERT_TRUE(opener.Launcher().WaitForExits(10s));
  opener.Launcher().Poll();
  // The count of 1 shows that the spaces did not split the address, and the bracketed line that it
  // arrived unchanged.
  EXPECT_EQ(Args(), "1\n[" + address + "]\n");
  EXPECT_FALSE(std::filesystem::exists(marker));
  ASSERT_EQ(opener.Launcher().FinishedChildren().size(), 1u);
  EXPECT_EQ(opener.Launcher().FinishedChildren()[0].exitStatus, 0);
}

TEST_F(UrlOpenerTest, AnOpenerThatFailsIsLoggedWhenCollected) {
  UrlOpenerSettings settings;
  settings.launch = true;
  settings.opener = FakeOpener(3).string();
  SandboxUrlOpener& opener = Install(settings);
  ASSERT_TRUE(opener.Open("https://example.com"));
  ASSERT_TRUE(opener.Launcher().WaitForExits(10s));
  EXPECT_FALSE(Log::Contains("failed (exit status 3)")) << "reported when collected, not before";
  // One frame ticks the opener, which collects the child and logs its exit status.
  fx.Frames(1);
  EXPECT_TRUE(Log::Contains("failed (exit status 3)"));
}

TEST_F(UrlOpenerTest, AMissingOpenerIsLoggedAndTheGameGoesOn) {
  UrlOpenerSettings settings;
  settings.launch = true;
  settings.opener = "no-such-opener-anywhere";
  SandboxUrlOpener& opener = Install(settings);
  // The result says that the address was accepted, not that a program started. A name that cannot
  // be found is noticed within Open itself, so no child is left to collect.
  EXPECT_TRUE(opener.Open("https://example.com"));
  EXPECT_TRUE(Log::Contains("not found"));
  EXPECT_EQ(opener.Launcher().Running(), 0u);
  fx.Frames(1);
}

TEST_F(UrlOpenerTest, AnOpenerThatCannotBeExecutedIsReported) {
  std::filesystem::path notProgram = dir.path() / "not-a-program";
  // The file begins like an ELF program and may be executed, but has no usable header, so the
  // failure comes only when the child tries to run it. The literal is in two pieces because a hex
  // escape takes in every hex digit after it, and the E would be read as part of the number.
  std::ofstream(notProgram) << "\x7f"
                            << "ELF garbage";
  ::chmod(notProgram.c_str(), 0755);
  UrlOpenerSettings settings;
  settings.launch = true;
  settings.opener = notProgram.string();
  SandboxUrlOpener& opener = Install(settings);
  ASSERT_TRUE(opener.Open("https://example.com"));
  ASSERT_TRUE(opener.Launcher().WaitForExits(10s));
  opener.Launcher().Poll();
  ASSERT_EQ(opener.Launcher().FinishedChildren().size(), 1u);
  // The child's exec error is kept apart from its exit status, so a program that never started
  // differs from one that ran and failed.
  EXPECT_NE(opener.Launcher().FinishedChildren()[0].execError, 0);
  EXPECT_TRUE(Log::Contains("Could not start"));
}

TEST_F(UrlOpenerTest, FinishedOpenersAreCollectedByTick) {
  UrlOpenerSettings settings;
  settings.launch = true;
  settings.opener = FakeOpener().string();
  SandboxUrlOpener& opener = Install(settings);
  ASSERT_TRUE(opener.Open("https://example.com"));
  ASSERT_TRUE(opener.Open("https://example.com/2"));
  ASSERT_TRUE(opener.Launcher().WaitForExits(10s));
  // Running counts children until they are collected, so both still show here although they have
  // exited.
  EXPECT_EQ(opener.Launcher().Running(), 2u) << "exited but not yet collected";
  fx.Frames(1);
  EXPECT_EQ(opener.Launcher().Running(), 0u);
  EXPECT_EQ(opener.Launcher().FinishedChildren().size(), 2u);
}

}  // namespace
