// Ad requests and sizes.
#include "engine/services/ads.h"

#include <algorithm>
#include <cmath>

namespace engine::services {

AdRequest::Builder& AdRequest::Builder::AddExtra(std::string key, std::string value) {
  extras_[std::move(key)] = std::move(value);
  return *this;
}

std::optional<std::string> AdRequest::Extra(std::string_view key) const {
  auto it = extras_.find(std::string(key));
  if (it == extras_.end()) return std::nullopt;
  return it->second;
}

AdSize AdSize::AnchoredAdaptivePortrait(float width) {
  // Networks pick roughly 15% of the width for a portrait anchored banner, within limits.
  width = std::clamp(width, 1.0f, kCanvasWidth);
  return {width, std::round(std::clamp(width * 0.15f, 50.0f, 150.0f))};
}

}  // namespace engine::services
