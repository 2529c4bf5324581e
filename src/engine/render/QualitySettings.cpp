/*
 * Keeps two process-wide numbers, the level set and an override that hides it while it is 0 or
 * more, and turns a level into numbers for the renderer.
 */
#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kDefaultLevel = 1;  // as DeviceInfo's

int& CurrentLevel() {
    static int level = kDefaultLevel;
    // The hook is registered once, on the first call. It puts back the level but leaves the
    // override, so SetLevel still stores its value while an override stands.
    static const bool registered = [] {
        World::AddResetHook([] { QualitySettings::SetLevel(kDefaultLevel); });
        return true;
    }();
    (void)registered;
    return level;
}

int& OverrideLevel() {
    static int level = -1;
    return level;
}

}  // namespace

int QualitySettings::Level() {
    return OverrideLevel() >= 0 ? OverrideLevel() : CurrentLevel();
}

void QualitySettings::SetOverride(int level) {
    OverrideLevel() = level < 0 ? -1 : std::clamp(level, 0, kLevelCount - 1);
}

void QualitySettings::SetLevel(int level) {
    CurrentLevel() = std::clamp(level, 0, kLevelCount - 1);
}

int QualitySettings::ShadowMapSize(int level) {
    switch (std::clamp(level, 0, kLevelCount - 1)) {
        case 0:
            return 0;
        default:
            return 1024;
    }
}

int QualitySettings::Samples(int level) {
    (void)level;
    return 1;
}

}  // namespace engine
