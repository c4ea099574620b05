// Turns a sound recipe into samples: oscillators, noise, envelopes, mixed and normalised.
#pragma once

#include <vector>

#include "engine/audio/sound_recipe.h"

namespace engine {

inline constexpr int kSoundSampleRate = 44100;

// Mono samples in [-1, 1], Length() seconds long (rounded to whole samples), normalised so the
// loudest sample is exactly `recipe.volume`. Deterministic: the same recipe gives the same
// samples on every run (noise comes from a fixed-seed generator per tone).
std::vector<float> Synthesize(const SoundRecipe& recipe, int sampleRate = kSoundSampleRate);

// The largest absolute sample value; 0 for no samples.
float Peak(const std::vector<float>& samples);

}  // namespace engine
