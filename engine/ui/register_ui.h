// Registers the engine's own UI components for scene files.
#pragma once

#include "engine/data/enum_info.h"
#include "engine/ui/text_label.h"

namespace engine {

class ComponentRegistry;
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace engine

template <>
struct engine::EnumInfo<engine::TextLabel::Align> {
  static const std::vector<EnumMember<TextLabel::Align>>& Members();
};
template <>
struct engine::EnumInfo<engine::TextLabel::VerticalAlign> {
  static const std::vector<EnumMember<TextLabel::VerticalAlign>>& Members();
};
