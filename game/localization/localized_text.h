// A label whose text comes from the text tables, set once before the first frame.
#pragma once

#include <cstdint>

#include "engine/core/component.h"
#include "engine/core/lifetime.h"

namespace escape {

class EscapeTextManager;

// Sets the TextLabel on its own object to TextManager::Get(textId) in Start; nothing sets it
// again (a language change reloads the scene). An object without a label is left alone.
class LocalizedText : public engine::Component {
 public:
  static constexpr std::string_view kTypeName = "LocalizedText";

  template <class Self, class B>
  static void Describe(B& t) {
    t.Field("textId", &Self::textId).Required();
  }

  int32_t textId = 0;
  engine::Link<EscapeTextManager> textManager;  // found at creation by the tag "TextManager"

 protected:
  void Awake() override;
  void Start() override;
};

}  // namespace escape
