// Sound recipes: the text description of a short synthesised sound, read and checked.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class Waveform { Sine, Square, Triangle, Saw, Noise };

// Loudness over one tone's length. The level rises linearly from 0 to 1 over `attack`, then
// falls exponentially towards `sustain` with time constant `decay` (0 = at once), and the last
// `release` seconds of the tone ramp it linearly to 0, so every tone ends in silence.
struct Envelope {
  double attack = 0.002;
  double decay = 0;
  double sustain = 1;
  double release = 0.01;
};

// One overtone of a tone: a multiple of its pitch and a relative gain.
struct Partial {
  double ratio = 1;
  double gain = 1;
};

// One note of a sound. The pitch sweeps exponentially from `pitch` to `pitchEnd` over `length`.
struct Tone {
  double start = 0;   // seconds from the start of the sound
  double length = 0;  // seconds
  Waveform wave = Waveform::Sine;
  double pitch = 440;     // Hz
  double pitchEnd = 440;  // Hz; equals `pitch` when the recipe gives none
  std::vector<Partial> partials{{1, 1}};
  double gain = 1;     // relative loudness among the tones
  double noise = 0;    // share of white noise mixed into the oscillator, 0..1
  double lowpass = 0;  // one-pole low-pass cut-off in Hz; 0 = none
  Envelope envelope;
};

struct SoundRecipe {
  double volume = 0.5;  // peak amplitude of the finished sound, 0..1 of full scale
  std::vector<Tone> tones;
  // Seconds until the last tone ends.
  double Length() const;
};

struct RecipeResult {
  std::optional<SoundRecipe> recipe;  // set only when there are no errors
  std::vector<std::string> errors;    // "<file>: <field path>: <what is wrong>"
};

// Reads a recipe from JSON text. `file` only labels the messages. The format:
//   {"volume": 0.4,                              peak, (0, 1]; default 0.5
//    "envelope": {"attack": .., "decay": .., "sustain": .., "release": ..},   default for tones
//    "tones": [{"length": 0.1,                   seconds, (0, 5]; required
//               "start": 0,                      default: when the previous tone ends
//               "wave": "sine",                  sine | square | triangle | saw | noise
//               "pitch": 880, "pitchEnd": 1320,  Hz, 20..20000; pitchEnd defaults to pitch
//               "partials": [{"ratio": 2, "gain": 0.3}, ...],   default one partial at 1
//               "gain": 1, "noise": 0, "lowpass": 0,
//               "envelope": {...}}]}             fields override the recipe's envelope
// Every object may carry a "comment" string; any other unknown field is an error, so a typo
// cannot pass silently. The whole sound lasts at most 5 seconds.
RecipeResult ParseSoundRecipe(std::string_view jsonText, const std::string& file);
RecipeResult LoadSoundRecipe(const std::filesystem::path& file);

// Length in seconds of every readable recipe <group>.json in `dir`, keyed by group name (the
// file stem); unreadable ones are left out. For the recording back end.
std::map<std::string, double> SoundLengthsFromRecipes(const std::filesystem::path& dir);
// The one length of that map for `group`, read from <dir>/<group>.json alone; std::nullopt
// where the map would have no entry.
std::optional<double> SoundLengthFromRecipe(const std::filesystem::path& dir,
                                            const std::string& group);

// Every error of every recipe <contentDir>/sounds/*.json, each naming its file
// ("sounds/bell.json: tones[0].length: ..."); a file that is no JSON is one error. For the
// content check: a damaged recipe would otherwise only drop its sound from the build.
std::vector<std::string> CheckSoundRecipes(const std::filesystem::path& contentDir);

}  // namespace engine
