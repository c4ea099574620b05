// Turns a sound recipe into samples: oscillators, noise, envelopes, mixed and normalised.
#include "engine/audio/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace engine {
namespace {

// xorshift32: tiny, and identical everywhere, unlike the standard distributions.
class NoiseSource {
 public:
  // Xorshift maps 0 to 0 for good, so a zero seed is swapped for a fixed non-zero state.
  explicit NoiseSource(uint32_t seed) : state_(seed ? seed : 0x6d2b79f5u) {}
  double Next() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    // The state runs from 1 to 2^32 - 1, which this maps to just above -1 up to exactly 1.
    return state_ / 2147483647.5 - 1.0;
  }

 private:
  uint32_t state_;
};

// One cycle of the waveform at phase `cycles` in [0, 1).
double Oscillator(Waveform wave, double cycles) {
  switch (wave) {
    case Waveform::Sine:
      return std::sin(2 * std::numbers::pi * cycles);
    case Waveform::Square:
      return cycles < 0.5 ? 1.0 : -1.0;
    case Waveform::Triangle:
      // Starts at 1, reaches -1 at half a cycle and climbs back.
      return 4 * std::fabs(cycles - 0.5) - 1;
    case Waveform::Saw:
      return 2 * cycles - 1;
    case Waveform::Noise:
      return 0;
  }
  return 0;
}

// The release is a factor on top of attack and decay: with length 0.1 and release 0.01, the level
// at t = 0.095 is halved.
double EnvelopeLevel(const Envelope& env, double t, double length) {
  double level;
  // An attack of 0 fails this test for every t from 0 on, so the division cannot be by zero.
  if (t < env.attack) {
    level = t / env.attack;
  } else if (env.decay > 0) {
    level = env.sustain + (1 - env.sustain) * std::exp(-(t - env.attack) / env.decay);
  } else {
    level = env.sustain;
  }
  if (env.release > 0) level *= std::clamp((length - t) / env.release, 0.0, 1.0);
  return level;
}

void RenderTone(const Tone& tone, size_t index, int sampleRate, std::vector<double>& mix) {
  const double rate = sampleRate;
  const size_t first = static_cast<size_t>(std::lround(tone.start * rate));
  const size_t count = static_cast<size_t>(std::lround(tone.length * rate));
  // The seed depends on the tone's position in the recipe, so two tones with equal settings still
  // get different noise.
  NoiseSource noise(0x9e3779b9u * static_cast<uint32_t>(index + 1));
  std::vector<double> phases(tone.partials.size(), 0.0);
  double partialGains = 0;
  for (const Partial& p : tone.partials) partialGains += p.gain;
  // A coefficient of 1 makes `filtered` equal to `raw`, which is how a cut-off of 0 switches the
  // filter off.
  const double lowpassCoefficient =
      tone.lowpass > 0 ? 1 - std::exp(-2 * std::numbers::pi * tone.lowpass / rate) : 1;
  // The pitch moves by equal ratios in equal times: from 440 to 880 Hz it passes about 622 Hz
  // halfway.
  const double sweep = std::log(tone.pitchEnd / tone.pitch);
  double filtered = 0;

  // Start, length and total are rounded separately, so a tone may reach a sample past the mix: a
  // start and a length of half a sample each round to 1, but their sum is also 1.
  for (size_t k = 0; k < count && first + k < mix.size(); ++k) {
    const double t = k / rate;
    const double pitch = tone.pitch * std::exp(sweep * t / tone.length);
    double osc = 0;
    if (tone.wave != Waveform::Noise && partialGains > 0) {
      for (size_t p = 0; p < tone.partials.size(); ++p) {
        const double frequency = pitch * tone.partials[p].ratio;
        // Partials above the Nyquist frequency would fold back as harsh aliases.
        if (frequency < rate / 2) osc += tone.partials[p].gain * Oscillator(tone.wave, phases[p]);
        // Adding up the phase sample by sample keeps the wave continuous while the pitch sweeps.
        // It also advances while the partial is muted.
        phases[p] += frequency / rate;
        phases[p] -= std::floor(phases[p]);
      }
      osc /= partialGains;
    }
    const double noiseShare = tone.wave == Waveform::Noise ? 1.0 : tone.noise;
    const double raw = (1 - noiseShare) * osc + noiseShare * noise.Next();
    filtered += lowpassCoefficient * (raw - filtered);
    mix[first + k] += tone.gain * EnvelopeLevel(tone.envelope, t, tone.length) * filtered;
  }
}

}  // namespace

std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate) {
  const size_t total = static_cast<size_t>(std::lround(recipe.Length() * sampleRate));
  std::vector<double> mix(total, 0.0);
  for (size_t i = 0; i < recipe.tones.size(); ++i) RenderTone(recipe.tones[i], i, sampleRate, mix);

  double peak = 0;
  for (double s : mix) peak = std::max(peak, std::fabs(s));
  // A silent mix gets scale 0 instead of a division by zero; otherwise a peak of 2 and a volume of
  // 0.5 give 0.25.
  const double scale = peak > 0 ? recipe.volume / peak : 0;
  std::vector<float> out(total);
  for (size_t i = 0; i < total; ++i) out[i] = static_cast<float>(mix[i] * scale);
  return out;
}

float Peak(const std::vector<float>& samples) {
  float peak = 0;
  for (float s : samples) peak = std::max(peak, std::fabs(s));
  return peak;
}

}  // namespace engine
