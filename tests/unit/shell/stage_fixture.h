// A tiny stage scene on the headless engine with a save store, tweens and recorded audio.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/audio/recording_audio_backend.h"
#include "engine/core/engine.h"
#include "tests/unit/test_support.h"

namespace testing_support {

// The stage scene kStageScene: three views 01 -> (right) 02 -> (down) 02_01, 02_01 without links;
// six slots; an item dialog; the title with its three dialogs; the five game dialogs. Paths:
//   Game/Screen/Play/Views/01        a view (inactive until current)
//   Game/Screen/Play/CommonUI/Left   arrows Left, Down, Right
//   Game/Screen/ItemUI/Slot0..Slot5  slots, item image child "Item"
//   Game/Screen/ItemDialog           the item dialog, close button "Close"
//   Title/Screen, Title/ResetDialog, Title/OptionDialog, Title/LanguageDialog
class StageFixture : public EngineFixture {
 public:
  // The engine's content directory defaults to an empty temporary one.
  StageFixture();
  explicit StageFixture(engine::DeviceProfile profile);

  // A fresh engine over the same save directory and content, as after a restart of the program.
  void Restart();
  // Installs kStageScene (or `sceneJson`) and runs one frame, so the title is shown.
  void OpenStage() { OpenStage(StageScene()); }
  void OpenStage(const std::string& sceneJson, const std::string& name = "Stage");
  // Taps the centre of the object as a finger would; false when nothing took the tap.
  bool Tap(const std::string& path);

  engine::RecordingAudioBackend& Audio() { return *audio_; }
  const std::filesystem::path& SaveDir() const { return saveDir_.path(); }
  const std::filesystem::path& ContentDir() const { return contentDir_.path(); }

  // The stage scene; `saveDataDir` and `gameTitle` vary it for two-stage tests.
  static std::string StageScene(const std::string& saveDataDir = "stage_a",
                                const std::string& gameTitle = "Stage A");

 private:
  void AddSystems();

  TempDir saveDir_;
  TempDir contentDir_;
  engine::DeviceProfile profile_;
  engine::RecordingAudioBackend* audio_ = nullptr;
};

// Every save as (key, file), in order, while it lives.
class SaveRecorder {
 public:
  SaveRecorder();
  ~SaveRecorder();
  const std::vector<std::pair<std::string, std::string>>& Writes() const { return writes_; }
  std::vector<std::string> Keys() const;
  void Clear() { writes_.clear(); }

 private:
  std::vector<std::pair<std::string, std::string>> writes_;
};

}  // namespace testing_support
