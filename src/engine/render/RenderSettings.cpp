/*
 * Holds the one shared settings object; its first use registers a world-reset hook that assigns
 * defaults into it, so references to it stay valid.
 */
#include "engine/render/RenderSettings.h"

#include "engine/scene/World.h"

namespace engine {

RenderSettings& RenderSettings::Current() {
    static RenderSettings settings;
    static const bool registered = [] {
        World::AddResetHook([] { RenderSettings::Reset(); });
        return true;
    }();
    (void)registered;
    return settings;
}

void RenderSettings::Reset() {
    Current() = RenderSettings{};
}

}  // namespace engine
