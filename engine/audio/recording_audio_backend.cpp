// A back end that records every play, stop and mute instead of making sound.
#include "engine/audio/recording_audio_backend.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {
// Same tolerance as timed waits: an instance ends on the frame at which its length is reached.
constexpr double kTimeEpsilon = 1e-6;
}  // namespace

// The lookup that always answers nullopt is what makes names outside the map unknown; left empty,
// it would make every group known.
RecordingAudioBackend::RecordingAudioBackend(std::map<std::string, double> lengths)
    : lookup_([](const std::string&) { return std::optional<double>(); }) {
  for (auto& [group, length] : lengths) lengths_.emplace(group, length);
}

RecordingAudioBackend::RecordingAudioBackend(LengthLookup lookup) : lookup_(std::move(lookup)) {}

std::optional<double> RecordingAudioBackend::Length(const std::string& group) const {
  if (!lookup_) return std::nullopt;
  auto it = lengths_.find(group);
  // A nullopt answer is stored too, so an unknown group is not looked up again. The find comes
  // first because emplace would evaluate lookup_ even for a stored name.
  if (it == lengths_.end()) it = lengths_.emplace(group, lookup_(group)).first;
  return it->second;
}

bool RecordingAudioBackend::HasGroup(const std::string& group) const {
  return !lookup_ || Length(group).has_value();
}

void RecordingAudioBackend::Play(const std::string& group) {
  Record({AudioEvent::Kind::Play, group, !muted_, clock_});
  Instance instance{group, std::nullopt};
  // With the clock at 2 and a length of 0.5 the instance ends at 2.5; without a length it stays
  // until Stop.
  if (std::optional<double> length = Length(group)) instance.endsAt = clock_ + *length;
  playing_.push_back(std::move(instance));
}

void RecordingAudioBackend::Stop(const std::string& group) {
  // Recorded even when nothing plays, so a Play through AudioManager shows up as a Stop followed
  // by a Play.
  Record({AudioEvent::Kind::Stop, group, true, clock_});
  std::erase_if(playing_, [&](const Instance& i) { return i.group == group; });
}

void RecordingAudioBackend::SetMuted(bool muted) {
  muted_ = muted;
  Record({muted ? AudioEvent::Kind::Mute : AudioEvent::Kind::Unmute, "", true, clock_});
}

void RecordingAudioBackend::Record(AudioEvent event) {
  // Dropping half at once keeps the cost of a record constant on average.
  if (events_.size() >= 2 * kKeptEvents) {
    // At 2048 events the oldest 1024 go, and the new one makes 1025.
    events_.erase(events_.begin(), events_.begin() + static_cast<long>(kKeptEvents));
    dropped_ += kKeptEvents;
  }
  events_.push_back(std::move(event));
}

void RecordingAudioBackend::Advance(double seconds) {
  clock_ += seconds;
  // Summed frame times fall slightly short: ten steps of 0.1 give just under 1.0, which without
  // the tolerance would keep a one-second sound for another frame.
  std::erase_if(playing_,
                [&](const Instance& i) { return i.endsAt && clock_ + kTimeEpsilon >= *i.endsAt; });
}

std::vector<std::string> RecordingAudioBackend::Played() const {
  std::vector<std::string> out;
  for (const AudioEvent& e : events_) {
    if (e.kind == AudioEvent::Kind::Play) out.push_back(e.group);
  }
  return out;
}

int RecordingAudioBackend::PlayingCount(const std::string& group) const {
  return static_cast<int>(std::count_if(playing_.begin(), playing_.end(),
                                        [&](const Instance& i) { return i.group == group; }));
}

}  // namespace engine
