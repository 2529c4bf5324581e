/*
 * Copies the world positions of its points into a map once, in Start, so a point that moves later
 * still answers with its old position. Start also publishes the component through a file-local
 * reference that Instance reads, null while none is alive.
 */
#include "player/screens/resources/PointCollectResources.h"

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace Controller::V2::Resources {
namespace {

engine::Ref<PointCollectResources>& Current() {
    static engine::Ref<PointCollectResources> current;
    return current;
}

}  // namespace

PointCollectResources* PointCollectResources::Instance() {
    return Current().Get();
}

void PointCollectResources::Start() {
    Current() = this;
    for (const auto& point : resources) {
        if (!point) continue;
        const std::string& name = point->name();
        if (!_resourcesDictionary.emplace(name, point->transform().position()).second)
            engine::log::Warn("Two collection points are named {}; the first is kept", name);
    }
}

// Clears the reference only while it names this object: if A starts, then B, destroying A must
// leave B in place.
void PointCollectResources::OnDestroy() {
    if (Current().Get() == this) Current() = nullptr;
}

engine::Vec3 PointCollectResources::GetResourcePoint(const std::string& name) const {
    if (auto found = _resourcesDictionary.find(name); found != _resourcesDictionary.end())
        return found->second;
    if (auto found = _resourcesDictionary.find(kFallbackPoint); found != _resourcesDictionary.end())
        return found->second;
    return engine::Vec3(0);
}

}  // namespace Controller::V2::Resources
