// Build-time tool: turns sound recipes (content/sounds/<group>.json) into <group>.wav files.
//
//   synth_sounds --out DIR RECIPE.json...
//
// Every recipe is checked before anything is written; any error is printed with the file and
// field and the tool exits 1, which fails the build. Output is deterministic.
#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

#include "engine/audio/sound_recipe.h"
#include "engine/audio/synth.h"
#include "engine/audio/wav_file.h"

namespace {

int Usage() {
  std::cerr << "usage: synth_sounds --out DIR RECIPE.json...\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::filesystem::path outDir;
  std::vector<std::filesystem::path> recipes;
  for (int i = 1; i < argc; ++i) {
    std::string arg = argv[i];
    if (arg == "--out" && i + 1 < argc) {
      outDir = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return Usage();
    } else {
      recipes.emplace_back(arg);
    }
  }
  if (outDir.empty() || recipes.empty()) return Usage();

  // Phase 1: read and check every recipe, so one run reports all the mistakes.
  std::vector<engine::SoundRecipe> parsed;
  int errors = 0;
  for (const auto& file : recipes) {
    engine::RecipeResult r = engine::LoadSoundRecipe(file);
    for (const std::string& e : r.errors) std::cerr << "error: " << e << "\n";
    errors += static_cast<int>(r.errors.size());
    if (r.recipe) parsed.push_back(std::move(*r.recipe));
  }
  if (errors > 0) return 1;

  // Phase 2: synthesise and write.
  std::error_code ec;
  std::filesystem::create_directories(outDir, ec);
  for (size_t i = 0; i < recipes.size(); ++i) {
    std::vector<float> samples = engine::Synthesize(parsed[i]);
    std::filesystem::path wav = outDir / (recipes[i].stem().string() + ".wav");
    std::string error;
    if (!engine::WriteWavFile(wav, samples, engine::kSoundSampleRate, error)) {
      std::cerr << "error: " << error << "\n";
      return 1;
    }
  }
  return 0;
}
