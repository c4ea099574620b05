// Builders for the stand-ins' boxes, labels and buttons.
#include "engine/services/overlay_widgets.h"

#include "engine/ui/image.h"

namespace engine::services {

// Assembles boxes, labels and buttons from engine objects, each builder resting on the simpler
// ones. A button is a box with a Button component and a child label, and an indexed button adds a
// component that remembers which one it is. The returned pointers are not owned by the caller's
// code here; they point at components or objects created through the engine.
GameObject* AddBox(Engine& engine, GameObject* parent, std::string name, Vec2 position, Vec2 size,
                   Color color, bool catchesTaps) {
  GameObject* box = engine.CreateObject(std::move(name), parent);
  box->Rect().position = position;
  box->Rect().size = size;
  auto* image = box->AddComponent<Image>();
  image->color = color;
  image->raycastTarget = catchesTaps;
  return box;
}

TextLabel* AddLabel(Engine& engine, GameObject* parent, std::string name, Vec2 position, Vec2 size,
                    std::string text, float fontSize, Color color) {
  GameObject* object = engine.CreateObject(std::move(name), parent);
  object->Rect().position = position;
  object->Rect().size = size;
  auto* label = object->AddComponent<TextLabel>();
  label->text = std::move(text);
  label->fontSize = fontSize;
  label->color = color;
  return label;
}

Button* AddButton(Engine& engine, GameObject* parent, std::string name, Vec2 position, Vec2 size,
                  Color color, std::string caption, const Callback<>& onClick) {
  GameObject* box = AddBox(engine, parent, std::move(name), position, size, color);
  auto* button = box->AddComponent<Button>();
  button->clicked.Add(onClick);
  // Dark fills get white text: kAccent sums to 1.46, below 1.8, while kQuiet sums to 2.37 and gets
  // dark ink.
  Color ink = color.r + color.g + color.b < 1.8f ? palette::kPaper : palette::kInk;
  // CaptionOf looks this child up by the name "Label", so the two must change together.
  AddLabel(engine, box, "Label", {0, 0}, size, std::move(caption), 30, ink);
  return button;
}

Button* AddIndexedButton(Engine& engine, GameObject* parent, std::string name, Vec2 position,
                         Vec2 size, Color color, std::string caption,
                         const Callback<size_t>& handler, size_t index) {
  Button* button =
      AddButton(engine, parent, std::move(name), position, size, color, std::move(caption), {});
  // A click carries no argument, so the index is kept in this component and passed on by Tapped.
  auto* tap = button->gameObject()->AddComponent<IndexedTap>();
  tap->handler = handler;
  tap->index = index;
  button->clicked.Add(Callback<>::Of<&IndexedTap::Tapped>(tap));
  return button;
}

TextLabel* CaptionOf(const Button* button) {
  // Null in gives null out, as does a button without a "Label" child.
  if (!button) return nullptr;
  GameObject* label = button->gameObject()->FindChild("Label");
  return label ? label->GetComponent<TextLabel>() : nullptr;
}

}  // namespace engine::services
