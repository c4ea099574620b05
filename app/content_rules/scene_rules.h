// The rules, one function each, over one loaded scene.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/game_object.h"

namespace engine::sdl {
class LabelMeasure;
}

namespace escape::content_rules {

struct LoadedScene {
  std::string file;                // "scenes/Tarnwell.json", for messages
  const nlohmann::json& document;  // as written
  const std::vector<std::unique_ptr<engine::GameObject>>& roots;
};

// id -> text of the tables a scene reads, per language (its stage table under the common one).
using LanguageTexts = std::map<std::string, std::map<int32_t, std::string>>;

constexpr float kHotspotMinimum = 64;  // canvas units, a hotspot in a view
constexpr float kControlMinimum = 88;  // 44 dp on a phone 360 dp wide
constexpr float kMostCovered = 0.1f;   // of a hotspot's area under a fixed control

void CheckTapTargets(const LoadedScene& scene, std::vector<std::string>& errors);
void CheckHotspotsClearOfControls(const LoadedScene& scene, std::vector<std::string>& errors);
void CheckLabelsFit(const LoadedScene& scene, const LanguageTexts& texts,
                    engine::sdl::LabelMeasure& measure, std::vector<std::string>& errors);
void CheckViewsReachable(const LoadedScene& scene, std::vector<std::string>& errors);
void CheckItemsGotAndUsed(const LoadedScene& scene, std::vector<std::string>& errors);

// Every letter of a text table `logical` ("LocalizeText/Tarnwell/Japanese") in the font.
void CheckGlyphs(const std::string& logical, const std::map<int32_t, std::string>& table,
                 engine::sdl::LabelMeasure& measure, std::vector<std::string>& errors);

}  // namespace escape::content_rules
