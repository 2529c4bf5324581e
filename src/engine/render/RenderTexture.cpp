/*
 * Makes an ordinary Texture and marks it as a draw target, optionally read back after drawing.
 */
#include "engine/render/RenderTexture.h"

namespace engine {

TexturePtr RenderTexture::Create(int width, int height, std::string name, bool readable) {
    auto texture = std::make_shared<Texture>(width, height, std::move(name));
    texture->renderTarget = true;
    texture->readBack = readable;
    return texture;
}

}  // namespace engine
