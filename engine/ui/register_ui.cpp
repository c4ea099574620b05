// Registers the engine's own UI components for scene files.
#include "engine/ui/register_ui.h"

#include "engine/data/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/tap_target_exception.h"

namespace engine {

// Supplies the text names of TextLabel's two alignment enums and adds the UI component types to a
// registry. Each Members table is a function-local static, built on the first call and returned by
// reference, so later calls share the same table. An enumerator gets a name only through its own
// row.
const std::vector<EnumMember<TextLabel::Align>>& EnumInfo<TextLabel::Align>::Members() {
  static const std::vector<EnumMember<TextLabel::Align>> m = {{"Left", TextLabel::Align::Left},
                                                              {"Center", TextLabel::Align::Center},
                                                              {"Right", TextLabel::Align::Right}};
  return m;
}

const std::vector<EnumMember<TextLabel::VerticalAlign>>&
EnumInfo<TextLabel::VerticalAlign>::Members() {
  static const std::vector<EnumMember<TextLabel::VerticalAlign>> m = {
      {"Top", TextLabel::VerticalAlign::Top},
      {"Middle", TextLabel::VerticalAlign::Middle},
      {"Bottom", TextLabel::VerticalAlign::Bottom}};
  return m;
}

// Only the types listed here are added by this call; TextAnimation, for one, is not among them.
void RegisterUiComponents(ComponentRegistry& registry) {
  registry.Add<Image>();
  registry.Add<Button>();
  registry.Add<TextLabel>();
  registry.Add<CanvasGroup>();
  registry.Add<TapTargetException>();
}

}  // namespace engine
