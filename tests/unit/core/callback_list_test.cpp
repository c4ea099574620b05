// Callback lists: comparable entries, multicast semantics, destroyed targets.
#include "engine/core/callback_list.h"

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "tests/unit/test_support.h"

using namespace engine;
using testing_support::EngineFixture;

namespace {

// Checks a callback list with Listener components that write their calls to a shared trace, so one
// comparison shows who ran, in what order and with which value. Entries are compared by object and
// method, which lets a handler build a new entry to remove one added earlier. Some handlers change
// the list while it is being raised; the trace shows that the raise under way still runs the
// entries it began with. The last test replaces the scene to destroy a target that is still
// listed.
class Listener : public Component {
 public:
  static constexpr std::string_view kTypeName = "Listener";
  std::vector<std::string>* trace = nullptr;
  std::string name;
  CallbackList<int>* list = nullptr;
  void OnValue(int v) { trace->push_back(name + ":" + std::to_string(v)); }
  void Other(int v) { trace->push_back(name + ".other:" + std::to_string(v)); }
  void RemoveSelf(int v) {
    trace->push_back(name + " removes itself:" + std::to_string(v));
    list->Remove(Callback<int>::Of<&Listener::RemoveSelf>(this));
  }
  void RemovePeer(int v);
  Listener* peer = nullptr;
};

void Listener::RemovePeer(int v) {
  trace->push_back(name + " removes peer:" + std::to_string(v));
  // Builds an equal entry for the peer's OnValue; once that is gone, a further Remove does
  // nothing.
  list->Remove(Callback<int>::Of<&Listener::OnValue>(peer));
}

class CallbackListTest : public ::testing::Test {
 protected:
  CallbackListTest() {
    fx.Install(R"({"objects": [{"name": "A"}, {"name": "B"}]})");
    a = Make("A");
    b = Make("B");
  }
  Listener* Make(const char* path) {
    auto* l = fx.Find(path)->AddComponent<Listener>();
    l->trace = &trace;
    l->name = path;
    l->list = &list;
    return l;
  }
  EngineFixture fx;
  std::vector<std::string> trace;
  CallbackList<int> list;
  Listener* a = nullptr;
  Listener* b = nullptr;
};

TEST_F(CallbackListTest, EntriesBuiltSeparatelyForTheSameObjectAndMethodAreEqual) {
  EXPECT_TRUE(Callback<int>::Of<&Listener::OnValue>(a) == Callback<int>::Of<&Listener::OnValue>(a));
  EXPECT_FALSE(Callback<int>::Of<&Listener::OnValue>(a) ==
               Callback<int>::Of<&Listener::OnValue>(b));
  EXPECT_FALSE(Callback<int>::Of<&Listener::OnValue>(a) == Callback<int>::Of<&Listener::Other>(a));
}

TEST_F(CallbackListTest, RaiseCallsInAddOrder) {
  // B goes first, so the order cannot come from names or from the order of creation.
  list.Add(Callback<int>::Of<&Listener::OnValue>(b));
  list.Add(Callback<int>::Of<&Listener::OnValue>(a));
  list.Raise(7);
  EXPECT_EQ(trace, (std::vector<std::string>{"B:7", "A:7"}));
}

TEST_F(CallbackListTest, AddingTwiceGivesTwoEntriesAndOneRemovalTakesOne) {
  list.Add(Callback<int>::Of<&Listener::OnValue>(a));
  list.Add(Callback<int>::Of<&Listener::OnValue>(a));
  list.Remove(Callback<int>::Of<&Listener::OnValue>(a));
  EXPECT_EQ(list.Count(), 1u);
  list.Raise(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"A:1"}));
}

TEST_F(CallbackListTest, RemoveTakesTheMostRecentlyAddedEqualEntry) {
  list.Add(Callback<int>::Of<&Listener::OnValue>(a));
  list.Add(Callback<int>::Of<&Listener::OnValue>(b));
  list.Add(Callback<int>::Of<&Listener::OnValue>(a));
  // Of A, B, A the last A goes, leaving A, B; taking the first would leave B, A.
  list.Remove(Callback<int>::Of<&Listener::OnValue>(a));
  list.Raise(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"A:2", "B:2"}));
}

TEST_F(CallbackListTest, RemovingAnAbsentEntryDoesNothing) {
  list.Add(Callback<int>::Of<&Listener::OnValue>(a));
  list.Remove(Callback<int>::Of<&Listener::Other>(a));
  EXPECT_EQ(list.Count(), 1u);
}

TEST_F(CallbackListTest, HandlerRemovingItselfDuringARaiseRunsOnceAndIsGoneNextTime) {
  list.Add(Callback<int>::Of<&Listener::RemoveSelf>(a));
  list.Add(Callback<int>::Of<&Listener::OnValue>(b));
  list.Raise(1);
  list.Raise(2);
  // B:1 shows that removing the running entry does not make the raise skip the next one.
  EXPECT_EQ(trace, (std::vector<std::string>{"A removes itself:1", "B:1", "B:2"}));
}

TEST_F(CallbackListTest, HandlerRemovedByAnEarlierOneStillRunsInThatRaise) {
  a->peer = b;
  list.Add(Callback<int>::Of<&Listener::RemovePeer>(a));
  list.Add(Callback<int>::Of<&Listener::OnValue>(b));
  list.Raise(1);
  list.Raise(2);
  // B is removed before its turn in the first raise but still runs; the second raise no longer has
  // it.
  EXPECT_EQ(trace, (std::vector<std::string>{"A removes peer:1", "B:1", "A removes peer:2"}));
}

TEST_F(CallbackListTest, HandlerAddedDuringARaiseWaitsForTheNextOne) {
  struct Adder {
    CallbackList<int>* list;
    Listener* target;
    void Add(int) { list->Add(Callback<int>::Of<&Listener::OnValue>(target)); }
  } adder{&list, b};
  list.Add(Callback<int>::Of<&Adder::Add>(&adder));
  list.Raise(1);
  EXPECT_TRUE(trace.empty());
  // This raise adds a second entry for b, which would first run in a third raise, so B:2 appears
  // once.
  list.Raise(2);
  EXPECT_EQ(trace, (std::vector<std::string>{"B:2"}));
}

TEST_F(CallbackListTest, EntryOfADestroyedTargetIsSkippedAndDropped) {
  // A kept manager's list still holding a handler of a scene that was replaced.
  fx.engine->KeepAcrossLoads(fx.Find("B"));
  list.Add(Callback<int>::Of<&Listener::OnValue>(a));
  list.Add(Callback<int>::Of<&Listener::OnValue>(b));
  fx.Install(R"({"objects": [{"name": "C"}]})", "Next");
  ASSERT_EQ(fx.Find("A"), nullptr);
  list.Raise(3);
  EXPECT_EQ(trace, (std::vector<std::string>{"B:3"}));
  // The raise itself drops the dead entry, taking the count from two to one.
  EXPECT_EQ(list.Count(), 1u);
}

}  // namespace
