#include "engine/render/QualitySettings.h"

#include <algorithm>

#include "engine/scene/World.h"

namespace engine {
namespace {

constexpr int kDefaultLevel = 1;  // as DeviceInfo's

int& CurrentLevel() {
    static int level = kDefaultLevel;
    static const bool registered = [] {
        World::AddResetHook([] { QualitySettings::SetLevel(kDefaultLevel); });
        return true;
    }();
    (void)registered;
    return level;
}

}  // namespace

int QualitySettings::Level() {
    return CurrentLevel();
}

void QualitySettings::SetLevel(int level) {
    CurrentLevel() = std::clamp(level, 0, kLevelCount - 1);
}

int QualitySettings::ShadowMapSize(int level) {
    switch (std::clamp(level, 0, kLevelCount - 1)) {
        case 0:
            return 0;
        case 1:
            return 1024;
        default:
            return 2048;
    }
}

int QualitySettings::Samples(int level) {
    return std::clamp(level, 0, kLevelCount - 1) == 2 ? 4 : 1;
}

}  // namespace engine
