// The analytics sandbox: the dependency check and its continuation off the main thread, and
// events appended as JSON lines.
#include <atomic>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/services/sandbox_analytics.h"
#include "tests/unit/services/services_test_support.h"

using namespace engine;
using namespace engine::services;
using namespace std::chrono_literals;

namespace {

// Each line is parsed on its own, so two events mixed in one line, or half an event, make the
// parser throw and fail the test. A file that does not exist gives an empty vector, because the
// first getline already fails.
std::vector<nlohmann::json> Lines(const std::filesystem::path& file) {
  std::vector<nlohmann::json> out;
  std::ifstream in(file);
  for (std::string line; std::getline(in, line);) out.push_back(nlohmann::json::parse(line));
  return out;
}

class AnalyticsSandboxTest : public testing_support::ServicesTest {
 protected:
  // The engine takes ownership and the caller gets a plain reference, which lasts only as long as
  // that engine. A test that calls fx.Start afterwards has to install again and use the new
  // reference.
  SandboxAnalytics& Install(AnalyticsSandboxSettings settings = {}) {
    auto sandbox = std::make_unique<SandboxAnalytics>(Engine(), std::move(settings));
    // Taken before the move, since the unique_ptr is empty once the engine has it.
    SandboxAnalytics& ref = *sandbox;
    Engine().AddSystem<AnalyticsService>(std::move(sandbox));
    return ref;
  }
  // What the game's start-up does: check, then log app-open from the continuation.
  void ReportAppOpen(AnalyticsService& analytics) {
    // The continuation can run after this function has returned, so it carries plain pointers by
    // value. Both the SDK and the fixture's vector must outlive it, which is why callers wait for
    // idle before they read the result.
    AnalyticsService* sdk = &analytics;
    auto* seen = &continuationThreads;
    analytics.CheckAndFixDependenciesAsync()->ContinueWith([sdk, seen](const DependencyTask& t) {
      // Recorded before the status is looked at, so a run that ends in the error branch is counted
      // too.
      seen->push_back(std::this_thread::get_id());
      if (t.Result() == DependencyStatus::Available) {
        sdk->LogEvent(kEventAppOpen);
      } else {
        Log::Error("Could not resolve all analytics dependencies: " +
                   std::string(ToString(t.Result())));
      }
    });
  }

  std::vector<std::thread::id> continuationThreads;  // written by the worker, read after WaitIdle
};

TEST_F(AnalyticsSandboxTest, AppOpenIsLoggedFromTheWorkerOnceDependenciesAreAvailable) {
  SandboxAnalytics& analytics = Install();
  // Three frames bring the engine clock to 3/60 = 0.05 seconds, the time expected in the logged
  // line.
  fx.Frames(3);
  ReportAppOpen(analytics);
  ASSERT_TRUE(analytics.WaitIdle(5s));
  ASSERT_EQ(continuationThreads.size(), 1u);
  EXPECT_NE(continuationThreads[0], mainThread);
  EXPECT_EQ(continuationThreads[0], analytics.WorkerThreadId());

  auto lines = Lines(dir.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0]["event"], "app_open");
  EXPECT_EQ(lines[0]["seq"], 1);
  EXPECT_DOUBLE_EQ(lines[0]["time"].get<double>(), 3.0 / 60);
  EXPECT_TRUE(lines[0]["params"].empty());
}

TEST_F(AnalyticsSandboxTest, UnavailableDependenciesLogAnErrorAndNoEvent) {
  AnalyticsSandboxSettings settings;
  settings.dependencyStatus = DependencyStatus::UnavailableUpdateRequired;
  SandboxAnalytics& analytics = Install(settings);
  ReportAppOpen(analytics);
  ASSERT_TRUE(analytics.WaitIdle(5s));
  // The searched text spans the end of the fixed message and the appended status name, so it shows
  // both that the error branch ran and which status it was given.
  EXPECT_TRUE(Log::Contains("analytics dependencies: UnavailableUpdateRequired"));
  EXPECT_TRUE(analytics.Events().empty());
  // The file comes into being with the first written event; installing the sandbox and running the
  // check leave the disk untouched.
  EXPECT_FALSE(std::filesystem::exists(dir.path() / "analytics.jsonl"));
}

TEST_F(AnalyticsSandboxTest, AContinuationAddedAfterCompletionStillRunsOnTheWorker) {
  SandboxAnalytics& analytics = Install();
  auto task = analytics.CheckAndFixDependenciesAsync();
  // Waiting here makes sure the task is complete before the continuation is added. Without it the
  // test could pass by way of the ordinary queue.
  ASSERT_TRUE(analytics.WaitIdle(5s));
  ASSERT_TRUE(task->IsCompleted());
  std::atomic<int> runs{0};
  std::thread::id ranOn;
  // The lambda refers to locals of this test, and ranOn is not atomic. The WaitIdle after it must
  // therefore come before both the reads and the end of the scope.
  task->ContinueWith([&](const DependencyTask& t) {
    ranOn = std::this_thread::get_id();
    // Adds the comparison as 1 or 0, so a single run that saw any other status would leave the
    // count at 0.
    runs += t.Result() == DependencyStatus::Available;
  });
  ASSERT_TRUE(analytics.WaitIdle(5s));
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(ranOn, analytics.WorkerThreadId());
}

TEST_F(AnalyticsSandboxTest, EventsBeforeTheCheckOrWithBadNamesAreDropped) {
  SandboxAnalytics& analytics = Install();
  analytics.LogEvent(kEventAppOpen);
  EXPECT_TRUE(Log::Contains("before the dependencies were available"));
  analytics.CheckAndFixDependenciesAsync();
  ASSERT_TRUE(analytics.WaitIdle(5s));
  // Each name breaks a different rule: empty, starting with a digit, containing a space, and too
  // long at 45 characters.
  for (const char* bad :
       {"", "1st", "has space", "way_too_long_name_of_an_event_for_analytics_x"}) {
    analytics.LogEvent(bad);
  }
  // The event name is fine here; one bad parameter name is enough to drop the whole event rather
  // than just that parameter.
  analytics.LogEvent("ok_event", {{"bad name", int64_t{1}}});
  EXPECT_TRUE(analytics.Events().empty());
  analytics.LogEvent("level_start",
                     {{"stage", std::string("Tarnwell")}, {"tries", int64_t{2}}, {"ratio", 0.5}});
  auto lines = Lines(dir.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 1u);
  // Compared as a whole object, so a missing or extra parameter fails as well as a changed value.
  EXPECT_EQ(lines[0]["params"],
            (nlohmann::json{{"stage", "Tarnwell"}, {"tries", 2}, {"ratio", 0.5}}));
}

TEST_F(AnalyticsSandboxTest, LinesFromManyThreadsNeverInterleave) {
  SandboxAnalytics& analytics = Install();
  analytics.CheckAndFixDependenciesAsync();
  ASSERT_TRUE(analytics.WaitIdle(5s));
  constexpr int kThreads = 4, kEach = 200;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is copied because the loop changes it while the threads are starting.
    threads.emplace_back([&analytics, t] {
      for (int i = 0; i < kEach; ++i) analytics.LogEvent("tick", {{"thread", int64_t{t}}});
    });
  }
  for (auto& t : threads) t.join();
  // Read straight after the joins with no WaitIdle, so the test also relies on a line being in the
  // file by the time LogEvent returns.
  auto lines = Lines(dir.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), static_cast<size_t>(kThreads * kEach));
  std::set<int> seqs;
  for (const auto& line : lines) seqs.insert(line["seq"].get<int>());
  // 800 different numbers with 1 as the lowest and 800 as the highest can only be 1 to 800,
  // without a gap or a repeat.
  EXPECT_EQ(seqs.size(), lines.size());
  EXPECT_EQ(*seqs.begin(), 1);
  EXPECT_EQ(*seqs.rbegin(), kThreads * kEach);
}

TEST_F(AnalyticsSandboxTest, EachRunAppendsToTheSameFile) {
  SandboxAnalytics& first = Install();
  ReportAppOpen(first);
  ASSERT_TRUE(first.WaitIdle(5s));
  // Starts a new engine on the same directory, as a second run of the game would. The reference to
  // the first sandbox must not be used after this.
  fx.Start(testing_support::ServicesProfile(dir));
  SandboxAnalytics& second = Install();
  ReportAppOpen(second);
  ASSERT_TRUE(second.WaitIdle(5s));
  auto lines = Lines(dir.path() / "analytics.jsonl");
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[1]["event"], "app_open");
}

TEST_F(AnalyticsSandboxTest, WithoutASaveDirectoryEventsStayInMemory) {
  // A default profile replaces the fixture's one, which has the save directory. It has to come
  // before Install, because the new engine starts without the earlier systems.
  fx.Start(DeviceProfile{});
  SandboxAnalytics& analytics = Install();
  ReportAppOpen(analytics);
  ASSERT_TRUE(analytics.WaitIdle(5s));
  EXPECT_TRUE(analytics.File().empty());
  ASSERT_EQ(analytics.Events().size(), 1u);
  EXPECT_EQ(analytics.Events()[0]["event"], "app_open");
}

TEST_F(AnalyticsSandboxTest, ATaskOutlivingTheSdkIsHarmless) {
  // The shared pointer alone keeps the task alive once the engine has destroyed the sandbox.
  std::shared_ptr<DependencyTask> task = Install().CheckAndFixDependenciesAsync();
  fx.Start(testing_support::ServicesProfile(dir));  // the old engine and its SDK are gone
  bool ran = false;
  // With the worker gone nothing is left to run this, and it must not run on the calling thread
  // instead. The call itself still has to return normally.
  task->ContinueWith([&ran](const DependencyTask&) { ran = true; });
  EXPECT_TRUE(task->IsCompleted()) << "the worker finished what was queued before it stopped";
  EXPECT_FALSE(ran);
}

}  // namespace
