#pragma once
// Textures that the renderer draws into: a camera's `targetTexture` or a canvas's target.
// The picture stays on the GPU, where canvases and materials can show it; with
// `readable` it is also copied back into the texture's pixels after every draw.
#include <string>

#include "engine/render/Texture.h"

namespace engine {

struct RenderTexture {
    static TexturePtr Create(int width, int height, std::string name = {}, bool readable = false);
};

}  // namespace engine
