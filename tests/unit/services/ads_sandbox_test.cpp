// The ads sandbox: load outcomes, full-screen ads, rewarded payout, requests and threads.
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/sandbox_ads.h"
#include "tests/unit/services/services_test_support.h"

using namespace engine;
using namespace engine::services;

namespace {

// Writes down every event of the ads it listens to, and the thread each arrived on.
struct AdJournal {
  // Entry i of `events` arrived on the thread in entry i of `threads`. Both grow only in `Note`,
  // which keeps them in step.
  std::vector<std::string> events;
  std::vector<std::thread::id> threads;

  void Loaded() { Note("loaded"); }
  // The error's code becomes part of the text, so code 3 is written as "failed:3" and a test can
  // compare whole histories as strings.
  void Failed(const AdError& e) { Note("failed:" + std::to_string(e.code)); }
  void Opened() { Note("opened"); }
  void Closed() { Note("closed"); }
  void Rewarded(const AdReward& r) { Note("rewarded:" + r.type); }
  void Initialized(const AdsInitStatus&) { Note("initialized"); }
  void Ran() { Note("ran"); }
  // Takes no lock. Handlers are expected on the main thread, and the recorded ids let a test prove
  // it.
  void Note(std::string e) {
    events.push_back(std::move(e));
    threads.push_back(std::this_thread::get_id());
  }

  // The three overloads build on each other, and the static type of the argument decides how much
  // is recorded. An interstitial held as an `AdObject` reports only its load, not its opening or
  // closing. The callbacks keep a pointer to this journal, so it has to outlive their use.
  void Listen(AdObject& ad) {
    ad.loaded.Add(Callback<>::Of<&AdJournal::Loaded>(this));
    ad.failedToLoad.Add(Callback<const AdError&>::Of<&AdJournal::Failed>(this));
  }
  void Listen(FullScreenAd& ad) {
    // The cast picks the overload for the base class. Without it the call would choose this same
    // function again and never end.
    Listen(static_cast<AdObject&>(ad));
    ad.opened.Add(Callback<>::Of<&AdJournal::Opened>(this));
    ad.closed.Add(Callback<>::Of<&AdJournal::Closed>(this));
  }
  void Listen(RewardedAd& ad) {
    Listen(static_cast<FullScreenAd&>(ad));
    ad.rewarded.Add(Callback<const AdReward&>::Of<&AdJournal::Rewarded>(this));
  }
};

class AdsSandboxTest : public testing_support::ServicesTest {
 protected:
  AdsSandboxTest() {
    auto sandbox = std::make_unique<SandboxAds>(Engine());
    // The raw pointer is taken before ownership moves to the engine. It is good only while that
    // engine lives, so a test that starts a new engine must not use `ads` afterwards.
    ads = sandbox.get();
    Engine().AddSystem<AdsService>(std::move(sandbox));
  }
  void Mode(const char* mode) {
    Engine().MutableProfile().ads = *engine::ParseMode(engine::kAdsModeNames, mode);
  }
  // Returns an interstitial that is ready to show, with "loaded" already in the journal; every
  // history compared after this begins with that entry. Half a second is the sandbox's load
  // latency. The check is an EXPECT because an ASSERT cannot be used in a function that returns a
  // value.
  std::shared_ptr<InterstitialAd> LoadedInterstitial() {
    auto ad = ads->CreateInterstitial("test-interstitial");
    journal.Listen(*ad);
    ad->Load(AdRequest::Builder().Build());
    fx.Seconds(0.5);
    EXPECT_TRUE(ad->IsLoaded());
    return ad;
  }
  // The same for a rewarded video. The journal's rewarded overload is chosen here, so payouts are
  // recorded too.
  std::shared_ptr<RewardedAd> LoadedRewarded() {
    auto ad = ads->CreateRewarded("test-rewarded");
    journal.Listen(*ad);
    ad->Load(AdRequest::Builder().Build());
    fx.Seconds(0.5);
    EXPECT_TRUE(ad->IsLoaded());
    return ad;
  }

  SandboxAds* ads = nullptr;
  AdJournal journal;
};

TEST_F(AdsSandboxTest, ReachedAsTheEnginesAdsService) {
  EXPECT_EQ(Engine::Current()->System<AdsService>(), ads);
}

struct LoadCase {
  const char* mode;
  AdFormat format;
  // `expectedEvent` is what the ad's listeners hear; `expectedOutcome` is what the sandbox writes
  // in its own list of loads.
  std::string expectedEvent;
  std::string expectedOutcome;
};

class AdsLoadOutcomeTest : public AdsSandboxTest, public ::testing::WithParamInterface<LoadCase> {};

TEST_P(AdsLoadOutcomeTest, OutcomeArrivesAfterTheLatencyAndNotBefore) {
  const LoadCase& c = GetParam();
  Mode(c.mode);
  std::shared_ptr<AdObject> ad;
  // Each format comes from its own create call, but all are held as `AdObject`, so the journal
  // hears the load's result and nothing else.
  switch (c.format) {
    case AdFormat::Banner:
      ad = ads->CreateBanner("unit", AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth),
                             AdPosition::Bottom);
      break;
    case AdFormat::Interstitial:
      ad = ads->CreateInterstitial("unit");
      break;
    case AdFormat::Rewarded:
      ad = ads->CreateRewarded("unit");
      break;
  }
  journal.Listen(*ad);
  ad->Load(AdRequest::Builder().Build());

  // 0.45 + 0.05 = 0.5 seconds, the latency. The first part shows that nothing comes early, the
  // second that the answer comes on time, and the 2 seconds after it that it comes once.
  fx.Seconds(0.45);
  EXPECT_TRUE(journal.events.empty()) << "nothing before the latency has passed";
  EXPECT_EQ(ads->Loads().at(0).outcome, "");
  fx.Seconds(0.05);
  EXPECT_EQ(journal.events, std::vector<std::string>{c.expectedEvent});
  EXPECT_EQ(ads->Loads().at(0).outcome, c.expectedOutcome);
  fx.Seconds(2);
  EXPECT_EQ(journal.events.size(), 1u) << "exactly one outcome per load";
}

INSTANTIATE_TEST_SUITE_P(
    EveryFormatAndMode, AdsLoadOutcomeTest,
    ::testing::Values(LoadCase{"fill", AdFormat::Banner, "loaded", "loaded"},
                      LoadCase{"nofill", AdFormat::Banner, "failed:3", "no fill"},
                      LoadCase{"fail", AdFormat::Banner, "failed:2", "network error"},
                      LoadCase{"fill", AdFormat::Interstitial, "loaded", "loaded"},
                      LoadCase{"nofill", AdFormat::Interstitial, "failed:3", "no fill"},
                      LoadCase{"fail", AdFormat::Interstitial, "failed:2", "network error"},
                      LoadCase{"fill", AdFormat::Rewarded, "loaded", "loaded"},
                      LoadCase{"nofill", AdFormat::Rewarded, "failed:3", "no fill"},
                      LoadCase{"fail", AdFormat::Rewarded, "failed:2", "network error"},
                      LoadCase{"bogus", AdFormat::Rewarded, "failed:2", "network error"}));

TEST_F(AdsSandboxTest, FailedAdsCannotBeShown) {
  Mode("nofill");
  auto ad = ads->CreateInterstitial("unit");
  journal.Listen(*ad);
  ad->Load(AdRequest::Builder().Build());
  fx.Seconds(1);
  EXPECT_FALSE(ad->IsLoaded());
  // Showing an ad that never loaded is ignored: after two frames nothing is on screen and the
  // failure is still the only event.
  ad->Show();
  fx.Frames(2);
  EXPECT_FALSE(ads->FullscreenShowing());
  EXPECT_EQ(journal.events, std::vector<std::string>{"failed:3"});
}

TEST_F(AdsSandboxTest, InterstitialCoversTheScreenUntilClosed) {
  // The game's button is as large as the 720 by 1280 object it sits on, so a tap aimed at it can
  // fail only because something above takes it.
  ASSERT_TRUE(fx.Install(R"({"objects": [{"name": "Game", "rect": {"size": [720, 1280]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]})"));
  auto ad = LoadedInterstitial();
  ad->Show();
  // The ad stops being loaded inside `Show` itself, before a frame has passed, while "opened"
  // arrives in the next one.
  EXPECT_FALSE(ad->IsLoaded()) << "an ad is shown once";
  fx.Frames(1);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "opened"}));
  EXPECT_TRUE(Visible("Services/Fullscreen/Interstitial"));
  EXPECT_FALSE(TapPath("Game")) << "the game beneath gets no taps";

  ASSERT_TRUE(TapPath("Services/Fullscreen/Interstitial/Close"));
  // Closing works the same way: the overlay is gone as soon as the tap returns, and "closed" is
  // raised in the frame after it.
  EXPECT_FALSE(Visible("Services/Fullscreen/Interstitial"));
  fx.Frames(1);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "opened", "closed"}));
  EXPECT_TRUE(TapPath("Game"));
  ad->Show();
  fx.Frames(1);
  EXPECT_EQ(journal.events.size(), 3u) << "a closed ad does not show again";
}

TEST_F(AdsSandboxTest, RewardedClosedEarlyPaysNothing) {
  auto ad = LoadedRewarded();
  ad->Show();
  // 2 of the 5 seconds have been watched, so the countdown must read 3.
  fx.Seconds(2);
  auto* countdown = fx.Find("Services/Fullscreen/Rewarded/Countdown");
  ASSERT_NE(countdown, nullptr);
  EXPECT_EQ(countdown->GetComponent<TextLabel>()->text, "Reward in 3 s");
  ASSERT_TRUE(TapPath("Services/Fullscreen/Rewarded/Close"));
  // Runs well past the point where the video would have ended, to show that a closed one does not
  // pay later.
  fx.Seconds(10);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "opened", "closed"}));
}

TEST_F(AdsSandboxTest, RewardedWatchedToTheEndPaysOnceThenCloses) {
  auto ad = LoadedRewarded();
  ad->Show();
  // 4.9 seconds are just short of the end and 0.1 more reach it. The payout comes while the ad is
  // still on screen, before it is closed.
  fx.Seconds(4.9);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "opened"}));
  fx.Seconds(0.1);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "opened", "rewarded:reward"}));
  EXPECT_EQ(fx.Find("Services/Fullscreen/Rewarded/Countdown")->GetComponent<TextLabel>()->text,
            "Reward granted");
  // Another full length passes: the ad neither pays again nor closes on its own, since its Close
  // button can still be tapped.
  fx.Seconds(5);
  ASSERT_TRUE(TapPath("Services/Fullscreen/Rewarded/Close"));
  fx.Frames(1);
  EXPECT_EQ(journal.events,
            (std::vector<std::string>{"loaded", "opened", "rewarded:reward", "closed"}));
}

TEST_F(AdsSandboxTest, CloseTappedTheMomentTheVideoEndsStillPays) {
  auto ad = LoadedRewarded();
  ad->Show();
  // One frame of 1/60 s short of the full 5 seconds; the single step that follows completes them.
  fx.Seconds(5 - 1.0 / 60);
  // The tap lands between frames, after the full length but before Tick has seen it.
  Engine().Step(1.0 / 60);
  EXPECT_EQ(journal.events.back(), "rewarded:reward");
  ASSERT_TRUE(TapPath("Services/Fullscreen/Rewarded/Close"));
  fx.Frames(1);
  // Counts the payouts over the whole history, because both the end of the video and the tap on
  // Close could lead to one.
  EXPECT_EQ(std::count(journal.events.begin(), journal.events.end(), "rewarded:reward"), 1);
  EXPECT_EQ(journal.events.back(), "closed");
}

// On a phone a full-screen ad holds the back key: it closes the ad as its Close button does, and
// the game under it never sees the key.
struct BackKeyCase {
  const char* name;
  bool rewarded;
  double watched;  // seconds on screen before the key
  std::vector<std::string> events;
};

// Lets GoogleTest print a case by its name instead of by its raw bytes.
void PrintTo(const BackKeyCase& c, std::ostream* out) { *out << c.name; }

class AdsBackKeyTest : public AdsSandboxTest, public ::testing::WithParamInterface<BackKeyCase> {};

TEST_P(AdsBackKeyTest, ClosesTheAdAndNeverReachesTheGame) {
  // The probe stands in for the game and counts in `seen` the back keys that reach it.
  auto* game = Engine().CreateObject("Game")->AddComponent<testing_support::BackKeyProbe>();
  // Held as the common base class, so both formats run through the same steps. The helpers have
  // already chosen the journal overload by the exact type, so a payout is still recorded.
  std::shared_ptr<FullScreenAd> ad;
  if (GetParam().rewarded) {
    ad = LoadedRewarded();
  } else {
    ad = LoadedInterstitial();
  }
  ad->Show();
  fx.Seconds(GetParam().watched);
  Engine().PressBack();
  fx.Frames(1);
  EXPECT_EQ(ads->FullscreenShowing(), std::nullopt);
  EXPECT_EQ(game->seen, 0);
  // Waits past the full length of a video before comparing, so a late payout would show up in the
  // history.
  fx.Seconds(10);
  EXPECT_EQ(journal.events, GetParam().events) << "a video closed before its end pays nothing";

  // A second press, now with no ad on screen, proves that the probe does hear the key and that its
  // zero above meant something.
  Engine().PressBack();
  fx.Frames(1);
  EXPECT_EQ(game->seen, 1) << "with the ad gone the key is the game's again";
}

// The seconds watched decide the history: 2 is less than the video's 5 and pays nothing, 6 is past
// them and leaves "rewarded:reward" before "closed".
INSTANTIATE_TEST_SUITE_P(
    Formats, AdsBackKeyTest,
    ::testing::Values(BackKeyCase{"Interstitial", false, 1, {"loaded", "opened", "closed"}},
                      BackKeyCase{"RewardedBeforeItsEnd", true, 2, {"loaded", "opened", "closed"}},
                      BackKeyCase{"RewardedAfterItPaid",
                                  true,
                                  6,
                                  {"loaded", "opened", "rewarded:reward", "closed"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdsSandboxTest, WithNoFullScreenAdTheBackKeyIsTheGames) {
  auto* game = Engine().CreateObject("Game")->AddComponent<testing_support::BackKeyProbe>();
  auto ad = LoadedInterstitial();  // loaded, not shown
  Engine().PressBack();
  // Two frames pass and the count is still one: a press is delivered once. Only an ad on screen
  // takes the key; one that is merely loaded does not.
  fx.Frames(2);
  EXPECT_EQ(game->seen, 1);
  EXPECT_TRUE(ad->IsLoaded());
}

TEST_F(AdsSandboxTest, OnlyOneFullScreenAdAtATime) {
  auto first = LoadedInterstitial();
  auto second = LoadedRewarded();
  first->Show();
  // Both calls come before the next frame, so the first ad must claim the screen inside `Show` and
  // not when it is reported open. The refused call does not use up the second ad.
  second->Show();
  fx.Frames(1);
  EXPECT_EQ(ads->FullscreenShowing(), AdFormat::Interstitial);
  EXPECT_TRUE(second->IsLoaded()) << "the refused ad stays ready";
}

TEST_F(AdsSandboxTest, RequestsRecordTheirExtras) {
  auto banner = ads->CreateBanner("b", AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth),
                                  AdPosition::Bottom);
  banner->Load(AdRequest::Builder().AddExtra("npa", "1").Build());
  auto rewarded = ads->CreateRewarded("r");
  // The key is added twice with different values; the request must end up with one entry holding
  // the later one, "1".
  rewarded->Load(AdRequest::Builder().AddExtra("npa", "0").AddExtra("npa", "1").Build());
  auto interstitial = ads->CreateInterstitial("i");
  interstitial->Load(AdRequest::Builder().Build());

  // No time has passed: a load is listed as soon as it is asked for, in the order of the calls,
  // together with its unit id and extras.
  ASSERT_EQ(ads->Loads().size(), 3u);
  EXPECT_EQ(ads->Loads()[0].format, AdFormat::Banner);
  EXPECT_EQ(ads->Loads()[0].unitId, "b");
  EXPECT_EQ(ads->Loads()[0].request.Extra("npa"), "1");
  EXPECT_EQ(ads->Loads()[1].request.Extras().size(), 1u) << "a repeated key keeps the last value";
  EXPECT_EQ(ads->Loads()[1].request.Extra("npa"), "1");
  EXPECT_FALSE(ads->Loads()[2].request.Extra("npa").has_value());
}

TEST_F(AdsSandboxTest, PartnerConsentAndStartUpAreRecorded) {
  ads->Partner(PartnerNetwork::First).Initialize();
  ads->Partner(PartnerNetwork::First).SetConsent(false);
  // The second partner is told an answer without ever being started, so the two records are kept
  // apart. Consents form a history, not a latest value: false and then true gives both entries.
  ads->Partner(PartnerNetwork::Second).SetConsent(false);
  ads->Partner(PartnerNetwork::Second).SetConsent(true);
  ads->SetIosAppPauseOnBackground(true);
  EXPECT_TRUE(ads->PartnerStarted(PartnerNetwork::First));
  EXPECT_FALSE(ads->PartnerStarted(PartnerNetwork::Second));
  EXPECT_EQ(ads->PartnerConsents(PartnerNetwork::First), std::vector<bool>{false});
  EXPECT_EQ(ads->PartnerConsents(PartnerNetwork::Second), (std::vector<bool>{false, true}));
  EXPECT_EQ(ads->IosPauseOnBackground(), true);
  EXPECT_NE(ads->Partner(PartnerNetwork::First).Name(),
            ads->Partner(PartnerNetwork::Second).Name());
}

TEST_F(AdsSandboxTest, LoadOutcomesAreRaisedOnTheWorkerAndHandledOnTheMainThread) {
  auto ad = ads->CreateInterstitial("unit");
  journal.Listen(*ad);
  ad->Load(AdRequest::Builder().Build());
  fx.Seconds(0.5);
  ASSERT_EQ(journal.threads.size(), 1u);
  EXPECT_EQ(journal.threads[0], mainThread);
  // A default thread id stands for no thread. This check shows that some thread did answer, and
  // the next that it was not the main one; the second alone would also pass if the field had never
  // been set.
  EXPECT_NE(ads->Loads()[0].answeredOn, std::thread::id());
  EXPECT_NE(ads->Loads()[0].answeredOn, mainThread);
}

TEST_F(AdsSandboxTest, WorkHandedOverFromAnotherThreadRunsOnlyInsideTick) {
  // Only posts the callback from a thread of its own. The join makes sure the post has been made
  // before the test goes on.
  std::thread sdkThread(
      [this] { ads->RunOnMainThread(Callback<>::Of<&AdJournal::Ran>(&journal)); });
  sdkThread.join();
  // Waits up to five seconds for the one entry to be in the queue, so the empty journal below
  // means "queued but not run" and not "not yet queued".
  ASSERT_TRUE(ads->Pump().Events().WaitForPending(1, std::chrono::seconds(5)));
  EXPECT_TRUE(journal.events.empty()) << "nothing runs on the posting thread";
  fx.Frames(1);
  EXPECT_EQ(journal.events, std::vector<std::string>{"ran"});
  EXPECT_EQ(journal.threads.at(0), mainThread);
}

TEST_F(AdsSandboxTest, InitializationCompletesInALaterFrameAndItsHandOverInTheNext) {
  struct Manager {
    SandboxAds* ads;
    AdJournal* journal;
    void OnInit(const AdsInitStatus& status) {
      // The number is how many adapters the status lists, two in this test.
      journal->Note("initialized:" + std::to_string(status.adapterReady.size()));
      // Handed over from inside a handler that already runs on the main thread. It must still wait
      // for the next frame instead of running in the same pass, as the checks below show frame by
      // frame.
      ads->RunOnMainThread(Callback<>::Of<&Manager::RequestAll>(this));
    }
    void RequestAll() { journal->Note("request all"); }
  } manager{ads, &journal};

  ads->Initialize(Callback<const AdsInitStatus&>::Of<&Manager::OnInit>(&manager));
  EXPECT_FALSE(ads->Initialized());
  // Five frames bring nothing and the sixth brings the completion; `Initialized()` turns true with
  // it, not with the call to `Initialize`.
  fx.Frames(5);
  EXPECT_TRUE(journal.events.empty()) << "completion is asynchronous, after its latency";
  fx.Frames(1);
  EXPECT_EQ(journal.events, std::vector<std::string>{"initialized:2"});
  EXPECT_TRUE(ads->Initialized());
  fx.Frames(1);
  EXPECT_EQ(journal.events, (std::vector<std::string>{"initialized:2", "request all"}));
  EXPECT_EQ(journal.threads[0], mainThread);
  EXPECT_EQ(journal.threads[1], mainThread);
}

TEST_F(AdsSandboxTest, BannerShowsAtTheBottomOnceLoadedAndHidesAndGoes) {
  AdSize size = AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth);
  auto banner = ads->CreateBanner("b", size, AdPosition::Bottom);
  banner->Load(AdRequest::Builder().Build());
  fx.Frames(1);
  EXPECT_FALSE(Visible("Services/Banners/Banner")) << "nothing shows before it has loaded";
  fx.Seconds(0.5);
  ASSERT_TRUE(Visible("Services/Banners/Banner"));
  Vec2 centre;
  // The banner is centred across the canvas with its lower edge on the canvas's own, so its centre
  // lies half its height above the bottom.
  ASSERT_TRUE(CentreOf(Engine(), fx.Find("Services/Banners/Banner"), centre));
  EXPECT_FLOAT_EQ(centre.x, kCanvasWidth / 2);
  EXPECT_FLOAT_EQ(centre.y, kCanvasHeight - size.height / 2);
  EXPECT_TRUE(TapPath("Services/Banners/Banner"));
  EXPECT_EQ(ads->BannerTaps(), 1);

  banner->Hide();
  // Hiding, showing and destroying take effect at once; no frame is stepped between the calls and
  // the checks.
  EXPECT_FALSE(Visible("Services/Banners/Banner"));
  banner->Show();
  EXPECT_TRUE(Visible("Services/Banners/Banner"));
  banner->Destroy();
  EXPECT_FALSE(Visible("Services/Banners/Banner"));
  // After `Destroy` both calls are ignored. The second load is not even listed, so the count stays
  // at one.
  banner->Show();
  banner->Load(AdRequest::Builder().Build());
  fx.Seconds(1);
  EXPECT_FALSE(Visible("Services/Banners/Banner")) << "a destroyed banner stays gone";
  EXPECT_EQ(ads->Loads().size(), 1u);
}

TEST_F(AdsSandboxTest, BannerHiddenBeforeItLoadsStaysHidden) {
  auto banner =
      ads->CreateBanner("b", AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth), AdPosition::Top);
  // The wish to stay hidden is set before there is anything to hide, and finishing the load must
  // not override it. The later `Show` needs no new load.
  banner->Hide();
  banner->Load(AdRequest::Builder().Build());
  fx.Seconds(1);
  EXPECT_FALSE(banner->IsVisible());
  banner->Show();
  ASSERT_TRUE(banner->IsVisible());
  Vec2 centre;
  ASSERT_TRUE(CentreOf(Engine(), fx.Find("Services/Banners/Banner"), centre));
  EXPECT_LT(centre.y, 100.0f) << "a top banner sits at the top";
}

TEST_F(AdsSandboxTest, OverlayReturnsAboveANewlyLoadedScene) {
  const char* scene = R"({"objects": [{"name": "Game", "rect": {"size": [720, 1280]},
      "components": [{"type": "Image"}, {"type": "Button"}]}]})";
  ASSERT_TRUE(fx.Install(scene, "One"));
  auto banner = ads->CreateBanner("b", AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth),
                                  AdPosition::Bottom);
  banner->Load(AdRequest::Builder().Build());
  fx.Seconds(0.5);
  auto ad = LoadedInterstitial();
  ad->Show();
  fx.Frames(1);

  // The new scene replaces the old one while the interstitial is open. One frame later the overlay
  // has to be the last root, because later roots lie above earlier ones and get the taps first.
  ASSERT_TRUE(fx.Install(scene, "Two"));
  fx.Frames(1);
  EXPECT_EQ(Engine().Roots().back()->Name(), "Services");
  EXPECT_TRUE(TapPath("Services/Fullscreen/Interstitial/Close"))
      << "the ad on screen is rebuilt above the new scene";
  fx.Frames(1);
  // The banner outlived the scene change as well. It is tapped only after the interstitial has
  // closed, since that covers the screen.
  EXPECT_TRUE(TapPath("Services/Banners/Banner"));
  EXPECT_EQ(journal.events.back(), "closed");
}

TEST_F(AdsSandboxTest, UnknownUnitIdsFailAsInvalidRequestsWhenTestIdsAreConfigured) {
  AdsSandboxSettings settings;
  // Naming at least one known id turns the check on; the fixture's own sandbox has no such list
  // and accepts ids like "unit".
  settings.knownUnitIds = {"test-rewarded"};
  SandboxAds strict(Engine(), settings);
  auto good = strict.CreateRewarded("test-rewarded");
  auto bad = strict.CreateRewarded("ca-real-unit");
  journal.Listen(*good);
  journal.Listen(*bad);
  good->Load(AdRequest::Builder().Build());
  bad->Load(AdRequest::Builder().Build());
  // This second sandbox is not a system of the engine, so the test has to tick it by hand. 40
  // steps of 1/60 s are about 0.67 seconds, past the latency of 0.5.
  for (int i = 0; i < 40; ++i) {
    Engine().Step(1.0 / 60);
    strict.Tick(1.0 / 60);
  }
  // The answers come in the order of the loads, and an unknown id has its own code, 1, apart from
  // no fill (3) and a network error (2).
  EXPECT_EQ(journal.events, (std::vector<std::string>{"loaded", "failed:1"}));
}

TEST_F(AdsSandboxTest, ANewerLoadSupersedesTheOneInFlight) {
  auto ad = ads->CreateInterstitial("unit");
  journal.Listen(*ad);
  ad->Load(AdRequest::Builder().Build());
  // Half of the latency, so the first load is still unanswered when the second begins. Only the
  // second is reported to the listeners; the first is listed as "dropped".
  fx.Seconds(0.25);
  Mode("nofill");
  ad->Load(AdRequest::Builder().Build());
  fx.Seconds(1);
  EXPECT_EQ(journal.events, std::vector<std::string>{"failed:3"});
  EXPECT_EQ(ads->Loads()[0].outcome, "dropped");
}

TEST_F(AdsSandboxTest, AnAdDroppedWhileLoadingStillReportsItsOutcome) {
  Mode("fail");
  auto ad = ads->CreateRewarded("unit");
  journal.Listen(*ad);
  ad->Load(AdRequest::Builder().Build());
  // Lets go of the test's only reference with the load still in flight. The listener must be told
  // all the same, so a caller counting on an answer is not left waiting.
  ad.reset();
  fx.Seconds(1);
  EXPECT_EQ(journal.events, std::vector<std::string>{"failed:2"});
}

TEST_F(AdsSandboxTest, DestroyedAdsRaiseNothing) {
  auto ad = ads->CreateInterstitial("unit");
  journal.Listen(*ad);
  ad->Load(AdRequest::Builder().Build());
  // Unlike dropping the reference, `Destroy` silences the ad: the test still holds it, yet no
  // outcome is raised and the load is listed as "dropped".
  ad->Destroy();
  fx.Seconds(1);
  EXPECT_TRUE(journal.events.empty());
  EXPECT_EQ(ads->Loads()[0].outcome, "dropped");
}

TEST_F(AdsSandboxTest, AHandlerMayDropTheAdItIsCalledFor) {
  struct Dropper {
    std::shared_ptr<InterstitialAd> ad;
    int calls = 0;
    // Releases the ad from within its own `closed` event. The raise in progress has to keep what
    // it still needs alive, or it would go on with freed memory.
    void OnClosed() {
      ++calls;
      ad.reset();
    }
  } dropper;
  // Moved straight from the helper, so this is the test's only reference and the reset in the
  // handler really gives it up.
  dropper.ad = LoadedInterstitial();
  dropper.ad->closed.Add(Callback<>::Of<&Dropper::OnClosed>(&dropper));
  dropper.ad->Show();
  fx.Frames(1);
  ASSERT_TRUE(TapPath("Services/Fullscreen/Interstitial/Close"));
  fx.Frames(1);
  EXPECT_EQ(dropper.calls, 1);
  EXPECT_EQ(journal.events.back(), "closed") << "later handlers of the same raise still run";
}

// A manager that lets its ads go when its scene goes, as the game's ad manager does.
class AdHolder : public Component {
 public:
  static constexpr std::string_view kTypeName = "AdHolder";
  std::shared_ptr<BannerAd> banner;
  std::shared_ptr<InterstitialAd> interstitial;
  // Points to a variable of the test, because the component is gone by the time the result is
  // read.
  bool* overlayBuiltDuringTeardown = nullptr;

 protected:
  // Destroys both ads while the engine is coming down and then looks for the overlay's root
  // object. Destroying an ad changes what is on screen, but it must not build the overlay again at
  // that point.
  void OnDestroy() override {
    banner->Destroy();
    interstitial->Destroy();
    *overlayBuiltDuringTeardown = engine().FindByPath("Services") != nullptr;
  }
};

TEST_F(AdsSandboxTest, AdsDestroyedWhileTheEngineTearsDownBuildNothing) {
  auto banner = ads->CreateBanner("b", AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth),
                                  AdPosition::Bottom);
  // Not given to the holder, so nobody destroys it and it is still held when its SDK is gone.
  auto other =
      ads->CreateBanner("c", AdSize::AnchoredAdaptivePortrait(AdSize::kFullWidth), AdPosition::Top);
  auto interstitial = ads->CreateInterstitial("i");
  banner->Load(AdRequest::Builder().Build());
  other->Load(AdRequest::Builder().Build());
  interstitial->Load(AdRequest::Builder().Build());
  fx.Seconds(0.5);
  interstitial->Show();
  fx.Frames(1);
  ASSERT_TRUE(Visible("Services/Fullscreen/Interstitial"));
  // Created after the overlay, so torn down after it, as a scene's manager would be.
  bool built = true;
  auto* holder = Engine().CreateObject("Manager")->AddComponent<AdHolder>();
  holder->banner = banner;
  holder->interstitial = interstitial;
  // The flag starts out true, so the check below also fails if the holder's `OnDestroy` never
  // runs.
  holder->overlayBuiltDuringTeardown = &built;

  // Starting a new engine ends the old one, and the sandbox behind `ads` with it. From here on the
  // test may use only the ads it holds itself.
  fx.Start(testing_support::ServicesProfile(dir));  // the old engine goes, with its scene
  EXPECT_FALSE(built);
  EXPECT_FALSE(other->IsVisible()) << "an ad outliving its SDK reads as gone";
  // Both calls reach an ad whose SDK no longer exists; they have to return without doing anything.
  other->Show();
  other->Load(AdRequest::Builder().Build());
}

}  // namespace
