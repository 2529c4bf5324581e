#pragma once
// How a surface is drawn: a shading model, a colour, an optional texture and named
// float properties (read by the shaders that know them, such as "_Fill" or "_Dissolve").
#include <map>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/Texture.h"

namespace engine {

enum class Shading : uint8_t {
    Lit,          // sun, ambient and shadows
    Unlit,        // flat colour
    Transparent,  // unlit, alpha blended, no depth write
    Additive,     // glows, sparkles
};

struct Material {
    std::string name;
    Shading shading = Shading::Lit;
    Color color;
    Color emission{0, 0, 0, 0};
    TexturePtr texture;
    Vec2 textureOffset{0, 0};  // scrolled by line renderers
    Vec2 textureScale{1, 1};
    bool doubleSided = false;
    std::map<std::string, float, std::less<>> floats;

    float GetFloat(std::string_view key, float fallback = 0) const {
        auto it = floats.find(key);
        return it == floats.end() ? fallback : it->second;
    }
    void SetFloat(const std::string& key, float value) { floats[key] = value; }
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
