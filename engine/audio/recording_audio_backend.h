// A back end that records plays, stops and mutes instead of making sound; tests read it. It keeps
// the recent history only, so a headless run of millions of commands holds its memory flat.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

struct AudioEvent {
  enum class Kind { Play, Stop, Mute, Unmute };
  Kind kind;
  std::string group;    // empty for Mute and Unmute
  bool audible = true;  // for Play: false when it started while muted
  double time = 0;      // the recorder's clock (frame time advanced so far)
  friend bool operator==(const AudioEvent&, const AudioEvent&) = default;
};

// Knows either every group name (the default) or only those given with their lengths.
// Lengths: with the default constructor a sound plays until it is stopped; with lengths (for
// instance from the recipes, see SoundLengthsFromRecipes) an instance also ends once its
// length of frame time has passed. A group not in the map is unknown. A lookup (see
// SoundLengthFromRecipe) is asked once per group, when the group is first asked about, so that a
// run pays only for the sounds it names; std::nullopt from it makes the group unknown.
class RecordingAudioBackend : public AudioBackend {
 public:
  using LengthLookup = std::function<std::optional<double>(const std::string& group)>;

  RecordingAudioBackend() = default;
  explicit RecordingAudioBackend(std::map<std::string, double> lengths);
  explicit RecordingAudioBackend(LengthLookup lookup);

  bool HasGroup(const std::string& group) const override;
  void Play(const std::string& group) override;
  void Stop(const std::string& group) override;
  void SetMuted(bool muted) override;
  void Advance(double seconds) override;

  // The most recent events, oldest first: every one since the last ClearEvents while there have
  // been fewer than kKeptEvents, never fewer than that many after (older ones are dropped, half
  // the history at a time).
  const std::vector<AudioEvent>& Events() const { return events_; }
  // The groups of the Play events in Events(), in order.
  std::vector<std::string> Played() const;
  void ClearEvents() { events_.clear(); }
  // How many events were dropped from the front of the history so far.
  size_t DroppedEvents() const { return dropped_; }
  static constexpr size_t kKeptEvents = 1024;
  // Instances of `group` playing now (audible or not).
  int PlayingCount(const std::string& group) const;
  bool IsPlaying(const std::string& group) const { return PlayingCount(group) > 0; }
  bool Muted() const { return muted_; }
  double Clock() const { return clock_; }

 private:
  struct Instance {
    std::string group;
    std::optional<double> endsAt;
  };

  // The length of `group` (nullopt when unknown); only with lengths or a lookup.
  std::optional<double> Length(const std::string& group) const;

  LengthLookup lookup_;  // empty: every group is known and plays until stopped
  mutable std::map<std::string, std::optional<double>> lengths_;  // what the lookup said
  std::vector<AudioEvent> events_;
  void Record(AudioEvent event);

  std::vector<Instance> playing_;
  size_t dropped_ = 0;
  bool muted_ = false;
  double clock_ = 0;
};

}  // namespace engine
