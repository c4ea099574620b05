// View 1-3, the lamp corner: the dark goes the moment the bulb goes in, not after the flicker.
#pragma once

#include "game/rooms/use_behaviours.h"

namespace escape {

// UseRoomManager whose beforeInputUI (required here) is hidden as the use animation starts.
class Tarnwell_01_03_Manager : public UseRoomManager {
 public:
  static constexpr std::string_view kTypeName = "Tarnwell_01_03_Manager";

  template <class Self, class B>
  static void Describe(B& t) {
    UseRoomManager::Describe<Self>(t);
  }

  void OnAnimeStart() override;
};

}  // namespace escape
