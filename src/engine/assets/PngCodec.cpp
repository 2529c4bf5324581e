/*
 * Converts between PNG bytes and Texture pixels with the stb libraries, turning the row order over
 * in each direction.
 */
#include "engine/assets/PngCodec.h"

#include <climits>
#include <cstring>

// Static, so that another part of the program may carry its own copy without a clash.
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_PNG
// The macro is expanded inside the stb_image implementation, so the header that declares the
// constant has to be included before it.
#define STBI_MAX_DIMENSIONS engine::kMaxPngSide
#include <stb_image.h>
#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb_image_write.h>

namespace engine {

TexturePtr DecodePng(std::string_view bytes, std::string name) {
    // stb_image takes the length as an int, so a larger buffer cannot be passed on.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) return nullptr;
    int width = 0, height = 0, channels = 0;
    // The final 4 asks for four channels whatever the file holds, so each row is width * 4 bytes;
    // channels only receives the file's own count.
    stbi_uc* data = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(bytes.data()),
                                          static_cast<int>(bytes.size()), &width, &height, &channels, 4);
    if (!data) return nullptr;
    auto texture = std::make_shared<Texture>(width, height, std::move(name));
    std::vector<Color32> pixels(static_cast<size_t>(width) * height);
    const size_t rowBytes = static_cast<size_t>(width) * 4;
    // With height 3, PNG row 0 lands in texture row 2 and PNG row 2 in texture row 0.
    for (int y = 0; y < height; ++y)
        std::memcpy(&pixels[static_cast<size_t>(height - 1 - y) * width], data + y * rowBytes, rowBytes);
    stbi_image_free(data);
    texture->SetPixels(std::move(pixels));
    return texture;
}

std::string EncodePng(const Texture& texture) {
    const int width = texture.width(), height = texture.height();
    std::vector<Color32> flipped(static_cast<size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        std::memcpy(&flipped[static_cast<size_t>(y) * width],
                    &texture.pixels()[static_cast<size_t>(height - 1 - y) * width],
                    static_cast<size_t>(width) * sizeof(Color32));
    std::string out;
    auto append = [](void* context, void* data, int size) {
        static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
    };
    // The last argument is the stride: rows are packed with no padding between them.
    if (!stbi_write_png_to_func(append, &out, width, height, 4, flipped.data(), width * 4)) return {};
    return out;
}

}  // namespace engine
