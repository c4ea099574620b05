// The tween system: runs sequences and fades on the frame clock.
#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/engine.h"
#include "engine/tween/sequence.h"
#include "engine/ui/canvas_group.h"

namespace engine {

// An engine system, ticked once per frame after the routines:
//   auto* tweens = Engine::Current()->System<TweenSystem>();
// It owns every sequence. Everything runs on the main thread; callbacks run inside Tick. A
// sequence or fade started during Tick (from a callback) first advances in the next frame.
class TweenSystem : public EngineSystem {
 public:
  // A new, empty sequence owned by the system and belonging to `owner` (may be null): it ends
  // quietly when `owner` is destroyed, and Kill(owner) ends it. See Sequence for the contract.
  Sequence& NewSequence(Component* owner);

  // Tweens `group`'s alpha from its current value to `to` over `seconds` with kDefaultEase,
  // then calls `onComplete` (may be empty) once, on the frame the alpha reaches `to`. The fade
  // belongs to `group`: destroying the group, or Kill(group), ends it without the callback.
  // A null group is logged and ignored (no callback). A fade already running on the group is
  // left running.
  void FadeCanvasGroup(CanvasGroup* group, float to, double seconds,
                       std::function<void()> onComplete);

  // Ends every sequence of `owner` at once, without further callbacks.
  void Kill(const Component* owner);

  // Sequences not yet ended (built, or playing).
  size_t Count() const;

  void Tick(double deltaTime) override;

 private:
  std::vector<std::unique_ptr<Sequence>> sequences_;
};

}  // namespace engine
