// Sound recipes: reading and checking the JSON description of a synthesised sound.
#include "engine/audio/sound_recipe.h"

#include <algorithm>
#include <fstream>
#include <initializer_list>
#include <sstream>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// Turns the JSON text of a sound into a SoundRecipe, or into a list of every problem found.
// ParseSoundRecipe reads the top level, then each tone in order, handing down the shared envelope
// and the previous tone's end as defaults. All readers append to one error list and carry on with
// fallback values, so a single pass reports many mistakes, and a recipe is returned only if that
// list stays empty. The remaining functions feed it files: one by path, one by group name, or a
// whole directory for lengths or for checking.
constexpr double kMaxSoundSeconds = 5;
constexpr double kMinPitch = 20;
constexpr double kMaxPitch = 20000;

struct WaveName {
  std::string_view name;
  Waveform wave;
};
// Names match exactly, so "Sine" is refused. The message in Wave lists them by hand and has to
// follow any change here.
constexpr WaveName kWaveNames[] = {{"sine", Waveform::Sine},
                                   {"square", Waveform::Square},
                                   {"triangle", Waveform::Triangle},
                                   {"saw", Waveform::Saw},
                                   {"noise", Waveform::Noise}};

// Reads the fields of one JSON object, collecting every problem with its field path.
class FieldReader {
 public:
  // The object, file name and error list are held by reference and must outlive the reader; the
  // path is its own copy, so a temporary will do.
  FieldReader(const json& object, std::string path, const std::string& file,
              std::vector<std::string>& errors)
      : object_(object), path_(std::move(path)), file_(file), errors_(errors) {}

  bool Has(const char* key) const { return object_.contains(key); }

  // A number in [min, max]; `fallback` when absent or wrong.
  double Number(const char* key, double fallback, double min, double max) {
    if (!object_.contains(key)) return fallback;
    const json& v = object_.at(key);
    if (!v.is_number()) {
      Fail(key, "must be a number");
      return fallback;
    }
    double d = v.get<double>();
    // Both bounds are allowed. The fallback itself is not checked against them, so callers can
    // pass a default outside the range.
    if (d < min || d > max) {
      std::ostringstream m;
      m << "must be between " << min << " and " << max << " (got " << d << ")";
      Fail(key, m.str());
      return fallback;
    }
    return d;
  }

  double Pitch(const char* key, double fallback) {
    return Number(key, fallback, kMinPitch, kMaxPitch);
  }

  Waveform Wave(const char* key, Waveform fallback) {
    if (!object_.contains(key)) return fallback;
    const json& v = object_.at(key);
    if (v.is_string()) {
      for (const WaveName& w : kWaveNames) {
        if (v.get<std::string>() == w.name) return w.wave;
      }
    }
    // Reached by a value that is not a string as well as by an unlisted name.
    Fail(key, "must be one of sine, square, triangle, saw, noise");
    return fallback;
  }

  // The value of `key` when it is an object (or absent: nullptr).
  const json* Object(const char* key) {
    // Absent and wrong type both give nullptr, but only the wrong type adds an error; a caller
    // that must tell them apart asks Has.
    if (!object_.contains(key)) return nullptr;
    if (!object_.at(key).is_object()) {
      Fail(key, "must be an object");
      return nullptr;
    }
    return &object_.at(key);
  }

  // The pointer leads into the parsed document, so it is valid only while that document lives.
  const json* Array(const char* key) {
    if (!object_.contains(key)) return nullptr;
    if (!object_.at(key).is_array()) {
      Fail(key, "must be a list");
      return nullptr;
    }
    return &object_.at(key);
  }

  void RejectUnknown(std::initializer_list<std::string_view> known) {
    for (const auto& [key, value] : object_.items()) {
      // A "comment" field is accepted in every object read this way, since JSON has no comment
      // syntax.
      if (key == "comment") continue;
      if (std::find(known.begin(), known.end(), key) == known.end()) Fail(key, "unknown field");
    }
  }

  std::string Path(std::string_view key) const {
    // Key "pitch" under path "tones[2]" gives "tones[2].pitch"; at the root, where the path is
    // empty, it is just "pitch".
    return path_.empty() ? std::string(key) : path_ + "." + std::string(key);
  }
  void Fail(std::string_view key, const std::string& what) {
    errors_.push_back(file_ + ": " + Path(key) + ": " + what);
  }

 private:
  const json& object_;
  std::string path_;
  const std::string& file_;
  std::vector<std::string>& errors_;
};

// `base` is a copy whose fields serve as fallbacks: an object holding only "release" changes that
// one and keeps the other three.
Envelope ReadEnvelope(const json& object, const std::string& path, Envelope base,
                      const std::string& file, std::vector<std::string>& errors) {
  FieldReader r(object, path, file, errors);
  r.RejectUnknown({"attack", "decay", "sustain", "release"});
  base.attack = r.Number("attack", base.attack, 0, kMaxSoundSeconds);
  base.decay = r.Number("decay", base.decay, 0, kMaxSoundSeconds);
  base.sustain = r.Number("sustain", base.sustain, 0, 1);
  base.release = r.Number("release", base.release, 0, kMaxSoundSeconds);
  return base;
}

std::vector<Partial> ReadPartials(const json& list, const std::string& path,
                                  const std::string& file, std::vector<std::string>& errors) {
  std::vector<Partial> out;
  if (list.empty()) errors.push_back(file + ": " + path + ": must hold at least one partial");
  for (size_t i = 0; i < list.size(); ++i) {
    std::string here = path + "[" + std::to_string(i) + "]";
    if (!list[i].is_object()) {
      errors.push_back(file + ": " + here + ": must be an object");
      // A bad entry is skipped but the index still advances, so later messages name the position
      // in the file.
      continue;
    }
    FieldReader r(list[i], here, file, errors);
    r.RejectUnknown({"ratio", "gain"});
    Partial p;
    p.ratio = r.Number("ratio", 1, 0.01, 64);
    p.gain = r.Number("gain", 1, 0, 4);
    out.push_back(p);
  }
  return out;
}

Tone ReadTone(const json& object, const std::string& path, double previousEnd,
              const Envelope& defaultEnvelope, const std::string& file,
              std::vector<std::string>& errors) {
  FieldReader r(object, path, file, errors);
  r.RejectUnknown({"start", "length", "wave", "pitch", "pitchEnd", "partials", "gain", "noise",
                   "lowpass", "envelope"});
  Tone t;
  // Without "start" a tone follows the one before it: after a tone at 0.5 lasting 0.2, it starts
  // at 0.7.
  t.start = r.Number("start", previousEnd, 0, kMaxSoundSeconds);
  if (!r.Has("length")) r.Fail("length", "is required (seconds)");
  // The 0.1 fallback only lets the remaining checks run when "length" is missing; the error above
  // already keeps the recipe from being returned.
  t.length = r.Number("length", 0.1, 0.001, kMaxSoundSeconds);
  t.wave = r.Wave("wave", Waveform::Sine);
  t.pitch = r.Pitch("pitch", 440);
  // Has to come after "pitch", whose value is the default, so a tone without "pitchEnd" holds a
  // steady pitch.
  t.pitchEnd = r.Pitch("pitchEnd", t.pitch);
  if (const json* partials = r.Array("partials")) {
    t.partials = ReadPartials(*partials, r.Path("partials"), file, errors);
  }
  t.gain = r.Number("gain", 1, 0, 4);
  t.noise = r.Number("noise", 0, 0, 1);
  if (r.Has("lowpass")) {
    double hz = r.Number("lowpass", 0, 0, kMaxPitch);
    // Number accepts 0 to 20000, and this closes the gap between off and the lowest pitch: 5 is
    // refused here. A value Number refused comes back as 0 and gets no second message.
    if (hz != 0 && hz < kMinPitch) {
      r.Fail("lowpass", "must be 0 (off) or at least 20 Hz");
    } else {
      t.lowpass = hz;
    }
  }
  t.envelope = defaultEnvelope;
  if (const json* env = r.Object("envelope")) {
    t.envelope = ReadEnvelope(*env, r.Path("envelope"), defaultEnvelope, file, errors);
  }
  // Also catches an inherited envelope that is too long for a short tone. The small tolerance
  // absorbs rounding: 0.1 + 0.2 comes out just above 0.3 and must still fit a length of 0.3.
  if (t.envelope.attack + t.envelope.release > t.length + 1e-9) {
    r.Fail("envelope", "attack + release must fit in the tone's length");
  }
  return t;
}

}  // namespace

double SoundRecipe::Length() const {
  double end = 0;
  // The latest end counts, not the sum, because tones may overlap: 0 to 1.0 together with 0.2 to
  // 0.5 lasts 1.0. Without tones the result is 0.
  for (const Tone& t : tones) end = std::max(end, t.start + t.length);
  return end;
}

RecipeResult ParseSoundRecipe(std::string_view jsonText, const std::string& file) {
  RecipeResult result;
  std::vector<std::string>& errors = result.errors;
  json root;
  try {
    root = json::parse(jsonText);
  } catch (const json::exception& e) {
    errors.push_back(file + ": not valid JSON: " + e.what());
    return result;
  }
  if (!root.is_object()) {
    errors.push_back(file + ": the recipe must be a JSON object");
    return result;
  }

  FieldReader r(root, "", file, errors);
  r.RejectUnknown({"volume", "envelope", "tones"});
  SoundRecipe recipe;
  recipe.volume = r.Number("volume", recipe.volume, 0.001, 1);
  Envelope defaultEnvelope;
  if (const json* env = r.Object("envelope")) {
    defaultEnvelope = ReadEnvelope(*env, "envelope", defaultEnvelope, file, errors);
  }
  const json* tones = r.Array("tones");
  // When "tones" has the wrong type, Array has already reported it; Has is then true and the
  // pointer null, so no second message is added.
  if (!r.Has("tones") || (tones && tones->empty())) r.Fail("tones", "must list at least one tone");
  if (tones) {
    double previousEnd = 0;
    for (size_t i = 0; i < tones->size(); ++i) {
      std::string path = "tones[" + std::to_string(i) + "]";
      if (!(*tones)[i].is_object()) {
        errors.push_back(file + ": " + path + ": must be an object");
        continue;
      }
      Tone t = ReadTone((*tones)[i], path, previousEnd, defaultEnvelope, file, errors);
      // This is the end of the tone listed last, not the latest end so far: after tones at 0 to
      // 1.0 and 0.2 to 0.5, the next one defaults to 0.5.
      previousEnd = t.start + t.length;
      recipe.tones.push_back(std::move(t));
    }
  }
  // Start and length may each be 5, so a tone that passes its own checks can end at 10. The test
  // waits for an empty error list because fallback values would make the length meaningless.
  if (errors.empty() && recipe.Length() > kMaxSoundSeconds) {
    r.Fail("tones", "the sound lasts longer than 5 seconds; sounds are short");
  }
  if (errors.empty()) result.recipe = std::move(recipe);
  return result;
}

RecipeResult LoadSoundRecipe(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    RecipeResult result;
    result.errors.push_back(file.string() + ": cannot be read");
    return result;
  }
  std::ostringstream text;
  text << in.rdbuf();
  return ParseSoundRecipe(text.str(), file.string());
}

std::map<std::string, double> SoundLengthsFromRecipes(const std::filesystem::path& dir) {
  std::map<std::string, double> lengths;
  std::error_code ec;
  // With the error code, a directory that cannot be opened gives an empty map instead of an
  // exception.
  for (const auto& entry : std::filesystem::directory_iterator(dir, ec)) {
    if (entry.path().extension() != ".json") continue;
    RecipeResult r = LoadSoundRecipe(entry.path());
    // "button.json" is stored as "button". A file with errors is left out, so its group has no
    // length.
    if (r.recipe) lengths[entry.path().stem().string()] = r.recipe->Length();
  }
  return lengths;
}

std::optional<double> SoundLengthFromRecipe(const std::filesystem::path& dir,
                                            const std::string& group) {
  // Only a name the directory listing could have given: a plain file name's stem.
  if (group.empty() || group.find_first_of(std::string_view("/\0", 2)) != std::string::npos)
    return std::nullopt;
  const std::filesystem::path file = dir / (group + ".json");
  // Catches names the platform splits further: where a backslash separates directories, "a\b" has
  // the stem "b" and is refused.
  if (file.stem() != group) return std::nullopt;
  RecipeResult r = LoadSoundRecipe(file);
  // A missing file and an invalid recipe give the same nullopt; the error texts are dropped here.
  if (!r.recipe) return std::nullopt;
  return r.recipe->Length();
}

std::vector<std::string> CheckSoundRecipes(const std::filesystem::path& contentDir) {
  namespace fs = std::filesystem;
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& entry : fs::directory_iterator(contentDir / "sounds", ec)) {
    if (entry.path().extension() == ".json") files.push_back(entry.path());
  }
  // Directory order is unspecified, so sorting keeps the report the same from run to run.
  std::sort(files.begin(), files.end());
  std::vector<std::string> errors;
  for (const fs::path& file : files) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
      errors.push_back("sounds/" + file.filename().string() + ": cannot be read");
      continue;
    }
    std::ostringstream text;
    text << in.rdbuf();
    // Read here rather than through LoadSoundRecipe, which would put the full path in each message
    // instead of "sounds/" and the file name.
    RecipeResult r = ParseSoundRecipe(text.str(), "sounds/" + file.filename().string());
    errors.insert(errors.end(), r.errors.begin(), r.errors.end());
  }
  return errors;
}

}  // namespace engine
