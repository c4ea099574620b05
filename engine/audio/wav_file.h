// 16-bit mono PCM WAV files: what the synthesiser writes and the mixer loads.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine {

struct WavData {
  int sampleRate = 0;
  std::vector<float> samples;  // mono, [-1, 1]
};

// The bytes of a 16-bit mono PCM WAV file. Samples are clamped to [-1, 1] and rounded.
std::vector<uint8_t> EncodeWav(const std::vector<float>& samples, int sampleRate);
// Reads what EncodeWav writes (16-bit mono PCM); nullopt for anything else or damaged data.
std::optional<WavData> DecodeWav(const std::vector<uint8_t>& bytes);

// Writes atomically (a temporary file renamed over the target), so an interrupted build never
// leaves half a file. Returns false with `error` set on failure.
bool WriteWavFile(const std::filesystem::path& path, const std::vector<float>& samples,
                  int sampleRate, std::string& error);
std::optional<WavData> ReadWavFile(const std::filesystem::path& path);

}  // namespace engine
