// The tween system: runs sequences and fades on the frame clock.
#include "engine/tween/tween_system.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/log.h"

namespace engine {

Sequence& TweenSystem::NewSequence(Component* owner) {
  sequences_.push_back(std::make_unique<Sequence>(Sequence::Key{}, owner));
  return *sequences_.back();
}

void TweenSystem::FadeCanvasGroup(CanvasGroup* group, float to, double seconds,
                                  std::function<void()> onComplete) {
  if (!group) {
    Log::Error("FadeCanvasGroup: no canvas group to fade");
    return;
  }
  NewSequence(group)
      .Append(FadeGroup(group, to, seconds, kDefaultEase))
      .OnComplete(std::move(onComplete))
      .Play();
}

void TweenSystem::Kill(const Component* owner) {
  if (!owner) return;
  for (const auto& s : sequences_) {
    if (s->OwnedBy(owner)) s->End();
  }
}

size_t TweenSystem::Count() const {
  return static_cast<size_t>(std::count_if(sequences_.begin(), sequences_.end(),
                                           [](const auto& s) { return !s->HasEnded(); }));
}

void TweenSystem::Tick(double deltaTime) {
  std::optional<uint64_t> frame;
  if (Engine* engine = Engine::Current()) frame = engine->FrameCount();

  // Only the sequences that exist now: callbacks may add more, which wait for the next frame.
  // Indexing (not iterators) because the vector may grow meanwhile; the sequences themselves
  // stay put, being held by pointer.
  const size_t count = sequences_.size();
  for (size_t i = 0; i < count; ++i) {
    Sequence& s = *sequences_[i];
    if (s.state_ == Sequence::State::Building && s.LostTarget()) s.End();
    s.Advance(deltaTime, frame);
  }
  std::erase_if(sequences_, [](const auto& s) { return s->HasEnded(); });
}

}  // namespace engine
