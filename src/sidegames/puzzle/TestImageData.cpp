/*
 * Stores a texture as a raw pixel file and loads it back. Reading checks the file's size against
 * its header before allocating pixels, and both directions report failure through a return value
 * and an optional reason. The component loads at Start into static pixels and sizes shared by all
 * its instances, and builds its own texture from them. GetPixel and TestGetPixel work from that
 * shared copy, while SaveImageData writes from the texture.
 */
#include "sidegames/puzzle/TestImageData.h"

#include <spdlog/spdlog.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <system_error>

#include "engine/ui/Image.h"
#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"

namespace MiniGameJigsaw::Scripts {
namespace {

constexpr std::uintmax_t kHeaderBytes = 8;
constexpr std::uintmax_t kPixelBytes = 4;

// Builds the value from its bytes, lowest first, whatever the machine's byte order: 80 02 00 00 in
// hex is 0x280, or 640. Shifting is done unsigned so that a high top byte cannot overflow; FF FF
// FF FF becomes -1, which Read refuses as a size.
int32_t ReadInt(const std::array<unsigned char, kHeaderBytes>& bytes, size_t at) {
    const uint32_t value = static_cast<uint32_t>(bytes[at]) | (static_cast<uint32_t>(bytes[at + 1]) << 8) |
                           (static_cast<uint32_t>(bytes[at + 2]) << 16) |
                           (static_cast<uint32_t>(bytes[at + 3]) << 24);
    return static_cast<int32_t>(value);
}

// The inverse of ReadInt: 640 goes out as the hex bytes 80 02 00 00.
void PutInt(std::string& out, int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) out.push_back(static_cast<char>((bits >> shift) & 0xFF));
}

// Returns false in every case so that Write can fail in one statement; a null `error` just drops
// the reason.
bool Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

}  // namespace

std::optional<RawImage> RawImageFile::Read(const std::filesystem::path& file, std::string* error) {
    std::error_code code;
    const std::uintmax_t length = std::filesystem::file_size(file, code);
    if (code) {
        // TestImageData::Start compares this exact text to choose its log message, so the two must
        // change together.
        Fail(error, "File not found!");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::array<unsigned char, kHeaderBytes> header{};
    if (!in || length < kHeaderBytes || !in.read(reinterpret_cast<char*>(header.data()), kHeaderBytes)) {
        Fail(error, "the file is shorter than its header");
        return std::nullopt;
    }
    const int32_t w = ReadInt(header, 0);
    const int32_t h = ReadInt(header, 4);
    if (w <= 0 || h <= 0 || w > kMaxSide || h > kMaxSide) {
        Fail(error, "the header's size is out of range");
        return std::nullopt;
    }
    // A 2 x 3 image needs 8 + 2 * 3 * 4 = 32 bytes. The sides are known to be positive here, so
    // widening them to unsigned keeps their values.
    const std::uintmax_t expected =
        kHeaderBytes + static_cast<std::uintmax_t>(w) * static_cast<std::uintmax_t>(h) * kPixelBytes;
    if (length != expected) {
        Fail(error, "the file's length does not match its header");
        return std::nullopt;
    }
    RawImage image{w, h, {}};
    image.pixels.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Fills the colours straight from the file, which relies on Color32 being 4 bytes in the order
    // red, green, blue, alpha that Write emits.
    if (!in.read(reinterpret_cast<char*>(image.pixels.data()),
                 static_cast<std::streamsize>(image.pixels.size() * kPixelBytes))) {
        Fail(error, "the pixels could not be read");
        return std::nullopt;
    }
    return image;
}

bool RawImageFile::Write(const std::filesystem::path& file, const RawImage& image, std::string* error) {
    if (image.width <= 0 || image.height <= 0 ||
        image.pixels.size() != static_cast<size_t>(image.width) * static_cast<size_t>(image.height))
        return Fail(error, "the image's size does not match its pixels");
    std::string bytes;
    bytes.reserve(kHeaderBytes + image.pixels.size() * kPixelBytes);
    PutInt(bytes, image.width);
    PutInt(bytes, image.height);
    for (const engine::Color32& c : image.pixels) {
        bytes.push_back(static_cast<char>(c.r));
        bytes.push_back(static_cast<char>(c.g));
        bytes.push_back(static_cast<char>(c.b));
        bytes.push_back(static_cast<char>(c.a));
    }
    std::error_code code;
    // The result in `code` is not examined; if the folder is still missing, opening the file fails
    // and is reported below.
    std::filesystem::create_directories(file.parent_path(), code);
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    // Flushing here brings out errors of buffered writes while they can still be returned.
    if (!out || !out.write(bytes.data(), static_cast<std::streamsize>(bytes.size())) || !out.flush())
        return Fail(error, "the file could not be written");
    return true;
}

void TestImageData::Start() {
    std::string error;
    std::optional<RawImage> loaded = RawImageFile::Read(File(), &error);
    // A failed load returns before the shared pixels, the sizes or the texture are touched.
    if (!loaded) {
        spdlog::error("{}", error == "File not found!" ? error : "Texture data not loaded: " + error);
        return;
    }
    width = loaded->width;
    height = loaded->height;
    pixels = std::move(loaded->pixels);
    texture = std::make_shared<engine::Texture>(width, height, kFile);
    texture->SetPixels(pixels);
    texture->Apply();
    spdlog::info("Texture data loaded successfully");
}

bool TestImageData::SaveImageData() {
    if (!texture) return false;
    std::string error;
    if (!RawImageFile::Write(File(), {texture->width(), texture->height(), texture->pixels()}, &error)) {
        spdlog::error("Texture data not saved: {}", error);
        return false;
    }
    return true;
}

engine::Color32 TestImageData::GetPixel(int x, int y) {
    // Outside the image the answer is transparent black. Before the first load width and height
    // are 0, so every coordinate counts as outside and the vector is not indexed.
    if (x < 0 || y < 0 || x >= width || y >= height) return {0, 0, 0, 0};
    // Rows lie one after another: in an image 4 wide, x 2 and y 1 give index 2 + 1 * 4 = 6.
    return pixels[static_cast<size_t>(x) + static_cast<size_t>(y) * static_cast<size_t>(width)];
}

void TestImageData::TestGetPixel() {
    if (width <= 0 || height <= 0) return;
    auto copy = std::make_shared<engine::Texture>(width, height, "TestGetPixel");
    std::vector<engine::Color32> out;
    out.reserve(pixels.size());
    // Rows outside, columns inside: this is the storage order GetPixel indexes by, so the copy
    // matches pixel for pixel.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) out.push_back(GetPixel(x, y));
    copy->SetPixels(std::move(out));
    copy->Apply();
    if (image) image->sprite = MiniGameJigsawSpriteUtils::WholeSprite(copy);
}

}  // namespace MiniGameJigsaw::Scripts
