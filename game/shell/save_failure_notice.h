// A short notice on the game screen when progress could not be written to the disk.
#pragma once

#include <cstdint>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/engine.h"
#include "engine/core/lifetime.h"
#include "engine/io/key_value_store.h"
#include "engine/ui/text_label.h"

namespace escape {

// Made by code on the game screen (GameManager::Awake), so no stage scene has to carry it. It
// listens to the save store's failures and then shows "Progress could not be saved" (common text
// kTextId) for kShownSeconds of play, at the top of the views, below the top bar. It
// catches no taps and locks nothing: play goes on, and the store writes the progress on its own
// once it can.
class SaveFailureNotice : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "SaveFailureNotice";
  static constexpr int32_t kTextId = 30;
  static constexpr double kShownSeconds = 4;
  static constexpr const char* kObjectName = "SaveNotice";

  // The notice object under `gameScreen` (drawn above its other children), hidden.
  static SaveFailureNotice* AddTo(engine::Engine& engine, engine::GameObject* gameScreen);

  bool Showing() const;
  void Show();

 protected:
  void Awake() override;
  void Update() override;
  void OnDestroy() override;

 private:
  void SaveFailed(const engine::SaveFailure& failure);

  engine::Link<engine::GameObject> panel_;
  engine::Link<engine::TextLabel> label_;
  double remaining_ = 0;
};

}  // namespace escape
