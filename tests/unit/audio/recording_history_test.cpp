// The recording back end keeps a bounded history: recent events stay exact, old ones go.
#include <gtest/gtest.h>

#include "engine/audio/recording_audio_backend.h"

using engine::AudioEvent;
using engine::RecordingAudioBackend;

namespace {

TEST(RecordingHistoryTest, KeepsEveryEventWhileTheHistoryIsShort) {
  RecordingAudioBackend recorder;
  for (size_t i = 0; i < RecordingAudioBackend::kKeptEvents; ++i) recorder.Play(std::to_string(i));
  ASSERT_EQ(recorder.Events().size(), RecordingAudioBackend::kKeptEvents);
  EXPECT_EQ(recorder.Events().front().group, "0");
  EXPECT_EQ(recorder.DroppedEvents(), 0u);
}

TEST(RecordingHistoryTest, AMillionEventsKeepOnlyTheRecentOnesInOrder) {
  RecordingAudioBackend recorder({{"long", 1e9}});
  recorder.Play("long");  // still playing at the end: what plays is no history
  constexpr size_t kTotal = 1'000'000;
  for (size_t i = 1; i < kTotal; ++i) {
    if (i % 2) {
      recorder.Play(std::to_string(i));
    } else {
      recorder.SetMuted(i % 4 == 0);
    }
  }
  const auto& events = recorder.Events();
  EXPECT_GE(events.size(), RecordingAudioBackend::kKeptEvents);
  EXPECT_LT(events.size(), 2 * RecordingAudioBackend::kKeptEvents);
  EXPECT_EQ(recorder.DroppedEvents() + events.size(), kTotal);
  EXPECT_EQ(events.back().group, std::to_string(kTotal - 1));
  // The kept events are the last ones, none skipped.
  for (size_t k = 0; k < events.size(); ++k) {
    size_t i = recorder.DroppedEvents() + k;
    if (i % 2) {
      EXPECT_EQ(events[k].kind, AudioEvent::Kind::Play);
      EXPECT_EQ(events[k].group, std::to_string(i));
    } else {
      EXPECT_EQ(events[k].kind, i % 4 == 0 ? AudioEvent::Kind::Mute : AudioEvent::Kind::Unmute);
    }
  }
  EXPECT_TRUE(recorder.IsPlaying("long"));
  recorder.ClearEvents();
  EXPECT_TRUE(recorder.Events().empty());
}

}  // namespace
