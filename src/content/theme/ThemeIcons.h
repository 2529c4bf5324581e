#pragma once
// The screens' icons, drawn in code from flat outlined shapes and registered with the
// engine's resources as sprites under "UI/Icons/<name>": cash, gem, token, star, ad, lock,
// check, cross, gear, shop, quest, trophy, heart, clock, play, plus, the pointing hand, map,
// music, sound, flag, boot, broom, magnet and bag.
#include <span>
#include <string>
#include <string_view>

#include "engine/render/Texture.h"

namespace content {

class ThemeIcons {
  public:
    // Texture side in pixels: sharp up to about 180 reference units on a 1080-wide screen.
    static constexpr int kSize = 128;

    static std::span<const std::string_view> Names();
    static std::string Path(std::string_view name);
    // Registers every icon's provider; the pictures are drawn on first load.
    static void Register();
    // The icon's sprite, registering the icons first when needed; null for an unknown name.
    static engine::SpritePtr Load(std::string_view name);
};

}  // namespace content
