// Small builders for the stand-ins' panels: boxes, labels and buttons made of engine objects.
#pragma once

#include <string>

#include "engine/core/callback_list.h"
#include "engine/core/engine.h"
#include "engine/core/math.h"
#include "engine/ui/button.h"
#include "engine/ui/text_label.h"

namespace engine::services {

namespace palette {
inline constexpr Color kScrim{0, 0, 0, 0.6f};
inline constexpr Color kAdBackdrop{0.12f, 0.14f, 0.2f, 1};
inline constexpr Color kCard{0.97f, 0.97f, 0.96f, 1};
inline constexpr Color kBanner{0.85f, 0.88f, 0.93f, 1};
inline constexpr Color kAccent{0.16f, 0.45f, 0.85f, 1};
inline constexpr Color kQuiet{0.78f, 0.79f, 0.8f, 1};
inline constexpr Color kDanger{0.75f, 0.25f, 0.22f, 1};
inline constexpr Color kInk{0.1f, 0.1f, 0.12f, 1};
inline constexpr Color kPaper{1, 1, 1, 1};
}  // namespace palette

// A filled rectangle (an Image with no sprite). One that catches taps also stops them from
// reaching anything drawn below it, as a modal backdrop must.
GameObject* AddBox(Engine& engine, GameObject* parent, std::string name, Vec2 position, Vec2 size,
                   Color color, bool catchesTaps = true);

// A label that catches no taps.
TextLabel* AddLabel(Engine& engine, GameObject* parent, std::string name, Vec2 position, Vec2 size,
                    std::string text, float fontSize, Color color = palette::kInk);

// A box with a Button and a centred caption (child "Label"); `onClick` is added to its
// `clicked` list.
Button* AddButton(Engine& engine, GameObject* parent, std::string name, Vec2 position, Vec2 size,
                  Color color, std::string caption, const Callback<>& onClick);

// Tells a handler which of several like buttons (toggles, links) was tapped. It lives on the
// button's object, so it goes when the button goes.
class IndexedTap : public Component {
 public:
  static constexpr std::string_view kTypeName = "ServiceIndexedTap";
  Callback<size_t> handler;
  size_t index = 0;
  void Tapped() { handler(index); }
};

// AddButton whose tap calls `handler(index)`.
Button* AddIndexedButton(Engine& engine, GameObject* parent, std::string name, Vec2 position,
                         Vec2 size, Color color, std::string caption,
                         const Callback<size_t>& handler, size_t index);

// The caption label of a button made by AddButton, or null.
TextLabel* CaptionOf(const Button* button);

}  // namespace engine::services
