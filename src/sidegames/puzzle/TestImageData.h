#pragma once
// A small tool of the jigsaw's image work: keeps a texture as a raw file of pixels and
// reads it back. The file ("Assets/Resources/textureData.dat" under the data folder's
// root given to it) holds a little-endian 32-bit width, a 32-bit height, then width x
// height pixels of 4 bytes (red, green, blue, alpha), rows from the bottom.
//
// A file is trusted only when its length is exactly what its header promises; anything
// else (a short or long file, a zero or negative size, a size past kMaxSide) is refused
// before a single pixel is allocated.
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"

namespace engine {
class Image;
}

namespace MiniGameJigsaw::Scripts {

struct RawImage {
    int width = 0;
    int height = 0;
    std::vector<engine::Color32> pixels;
};

class RawImageFile {
  public:
    static constexpr int kMaxSide = 8192;
    // The image, or nothing (with the reason in `error`) when the file is missing or damaged.
    static std::optional<RawImage> Read(const std::filesystem::path& file, std::string* error = nullptr);
    // Creates or replaces the file; false (with the reason) when it cannot be written.
    static bool Write(const std::filesystem::path& file, const RawImage& image, std::string* error = nullptr);
};

class TestImageData : public engine::Component {
  public:
    static constexpr const char* kFile = "Assets/Resources/textureData.dat";

    engine::TexturePtr texture;
    engine::Ref<engine::Image> image;
    std::filesystem::path root;  // the folder the file's path is under

    static inline std::vector<engine::Color32> pixels;
    static inline int width = 0;
    static inline int height = 0;

    void Start() override;
    // Writes `texture` to the file.
    bool SaveImageData();
    static engine::Color32 GetPixel(int x, int y);
    // Copies the loaded pixels through GetPixel into a new texture shown in `image`.
    void TestGetPixel();

  private:
    std::filesystem::path File() const { return root / kFile; }
};

}  // namespace MiniGameJigsaw::Scripts
