// Sound groups for game code: play (never overlapping itself), stop, mute.
#include "engine/audio/audio_manager.h"

#include <stdexcept>
#include <utility>

#include "engine/core/log.h"

namespace engine {

// Forwards play, stop and mute requests to one replaceable back end that is never null, filtering
// out groups it does not have; PlaySound reaches the manager through the current engine and does
// nothing without either.
AudioManager::AudioManager(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {
  if (!backend_) throw std::invalid_argument("AudioManager needs a back end");
}

bool AudioManager::Known(const std::string& group) {
  if (backend_->HasGroup(group)) return true;
  // insert reports true only for a name not yet in the set, so a sound asked for every frame logs
  // one line.
  if (reportedUnknown_.insert(group).second) Log::Error("Unknown sound group '" + group + "'");
  return false;
}

void AudioManager::Play(const std::string& group) {
  if (group.empty() || !Known(group)) return;
  backend_->Stop(group);
  backend_->Play(group);
}

void AudioManager::Stop(const std::string& group) {
  if (group.empty() || !backend_->HasGroup(group)) return;
  backend_->Stop(group);
}

void AudioManager::SetMuted(bool muted) {
  muted_ = muted;
  backend_->SetMuted(muted);
}

void AudioManager::Tick(double deltaTime) { backend_->Advance(deltaTime); }

void AudioManager::SetBackend(std::unique_ptr<AudioBackend> backend) {
  if (!backend) throw std::invalid_argument("AudioManager needs a back end");
  backend_ = std::move(backend);
  // The new back end has not heard earlier SetMuted calls, so the stored flag is passed on before
  // any Play can reach it.
  backend_->SetMuted(muted_);
}

void PlaySound(const std::string& group) {
  Engine* engine = Engine::Current();
  if (!engine) return;
  if (AudioManager* audio = engine->System<AudioManager>()) audio->Play(group);
}

}  // namespace engine
