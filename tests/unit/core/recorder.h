// Test components that record what happens to them.
#pragma once

#include <string>
#include <vector>

#include "engine/core/callback_list.h"
#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/core/lifetime.h"

namespace testing_support {

// A journal shared by the recorders of one test.
inline std::vector<std::string>& Journal() {
  static std::vector<std::string> journal;
  return journal;
}

class Recorder : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "Recorder";
  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("label", &Self::label);
    t.Field("throwInAwake", &Self::throwInAwake);
    t.Field("partner", &Self::partner);
    t.Tap("Poke", &Self::Poke);
  }
  std::string label;
  bool throwInAwake = false;
  engine::Link<engine::GameObject> partner;
  int pokes = 0;

  void Poke() {
    ++pokes;
    Journal().push_back(label + ".Poke");
  }

 protected:
  void Awake() override {
    Journal().push_back(label + ".Awake");
    if (throwInAwake) throw std::runtime_error("awake failed on purpose");
  }
  void OnEnable() override { Journal().push_back(label + ".OnEnable"); }
  void Start() override { Journal().push_back(label + ".Start"); }
  void OnDisable() override { Journal().push_back(label + ".OnDisable"); }
  void OnDestroy() override { Journal().push_back(label + ".OnDestroy"); }
};

// Runs before the ordinary components at load, as the game's managers do.
class EarlyRecorder : public Recorder {
 public:
  static constexpr std::string_view kTypeName = "EarlyRecorder";
  static constexpr int kExecutionOrder = -100;
};

}  // namespace testing_support
