/*
 * Signs the listener in with the current world's AudioService on enable, and out on disable or
 * destruction if attachedTo_ is still set.
 */
#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioService.h"
#include "engine/scene/World.h"

namespace engine {

AudioListener::~AudioListener() {
    if (attachedTo_) attachedTo_->Detach(*this);
}

void AudioListener::OnEnable() {
    World* world = World::Current();
    if (AudioService* service = world ? world->GetService<AudioService>() : nullptr) service->Attach(*this);
}

void AudioListener::OnDisable() {
    if (attachedTo_) attachedTo_->Detach(*this);
}

}  // namespace engine
