/*
 * Checks, without a scene, how jigsaw pieces are cut out of a card and how raw images are stored
 * in a file. CutPiece fills outward from the centre of a mask and returns one colour per mask
 * pixel, sampled from the card at an offset. CardOffset gives such an offset for a cell of the 3 x
 * 3 board. The cards used here carry their own coordinates as colours, so an output pixel reveals
 * which card pixel it came from.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <filesystem>
#include <fstream>
#include <string>

#include "sidegames/puzzle/MiniGameJigsawSpriteUtils.h"
#include "sidegames/puzzle/TestImageData.h"

namespace {

using engine::Color32;
using MiniGameJigsaw::Scripts::CardPixels;
using MiniGameJigsaw::Scripts::CutPiece;
using MiniGameJigsaw::Scripts::MiniGameJigsawSpriteUtils;
using MiniGameJigsaw::Scripts::PixelPoint;
using MiniGameJigsaw::Scripts::RawImage;
using MiniGameJigsaw::Scripts::RawImageFile;

constexpr Color32 kClear{0, 0, 0, 0};

// A card whose every pixel says where it is: red = x, green = y.
CardPixels NumberedCard(int width, int height) {
    // The channels are floats, and dividing by 255 makes the later conversion to bytes give the
    // coordinate back: x = 12 ends up as red 12. This holds for coordinates up to 255. Pixels are
    // pushed row by row, which is the order At reads them in.
    CardPixels card;
    card.width = width;
    card.height = height;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) card.pixels.push_back({x / 255.0f, y / 255.0f, 0, 1});
    return card;
}

engine::Texture Mask(int w, int h, uint8_t alpha) {
    engine::Texture mask(w, h);
    mask.SetPixels(std::vector<Color32>(static_cast<size_t>(w * h), Color32{255, 255, 255, alpha}));
    return mask;
}

// Rows follow one another, so (2, 1) in a piece 5 wide is index 2 + 1 * 5 = 7.
Color32 At(const std::vector<Color32>& pixels, int w, int x, int y) {
    return pixels[static_cast<size_t>(x + y * w)];
}

TEST(JigsawImageTest, FramesAndCardOffsetsOfTheNineCells) {
    // Ids start at 1, hence k + 1: id 1 gives frame 7, id 2 gives 4, id 3 gives 1, and id 4 starts
    // the next column with 8. Ids outside 1 to 9 fall back to frame 1.
    const int frames[] = {7, 4, 1, 8, 5, 2, 9, 6, 3};
    for (int k = 0; k < 9; ++k) EXPECT_EQ(MiniGameJigsawSpriteUtils::ConvertIdImage9(k + 1), frames[k]);
    EXPECT_EQ(MiniGameJigsawSpriteUtils::ConvertIdImage9(0), 1);
    EXPECT_EQ(MiniGameJigsawSpriteUtils::ConvertIdImage9(10), 1);
    // The axes are independent, and the offsets for 0, 1 and 2 are -23, 109 and 242. The steps
    // between them are 132 and 133, so an offset cannot be had by multiplying one whole cell size.
    const struct {
        int vx, vy, ox, oy;
    } cases[] = {{0, 0, -23, -23}, {1, 2, 109, 242}, {2, 2, 242, 242}, {1, 0, 109, -23}};
    for (const auto& c : cases) {
        const PixelPoint offset = MiniGameJigsawSpriteUtils::CardOffset(c.vx, c.vy);
        EXPECT_EQ(offset.x, c.ox) << c.vx << "," << c.vy;
        EXPECT_EQ(offset.y, c.oy) << c.vx << "," << c.vy;
    }
}

TEST(JigsawImageTest, TheCutPaintsOpaquePixelsFromTheCardAndTheRimInTheOutlineColour) {
    const CardPixels card = NumberedCard(32, 32);
    std::vector<PixelPoint> stack;
    // A 5 x 3 mask whose middle row runs through the centre (2, 1).
    engine::Texture mask(5, 3);
    std::vector<Color32> alphas(15, Color32{255, 255, 255, 0});
    alphas[2 + 1 * 5] = {255, 255, 255, 255};  // the centre
    alphas[3 + 1 * 5] = {255, 255, 255, 13};   // 0.051: the rim
    alphas[4 + 1 * 5] = {255, 255, 255, 255};  // beyond the rim, still joined
    alphas[1 + 1 * 5] = {255, 255, 255, 12};   // 0.047: outside
    alphas[2 + 2 * 5] = {255, 255, 255, 255};  // row H - 1 is reached
    mask.SetPixels(alphas);
    // Mask pixel (x, y) reads card pixel (x + 10, y + 20), so the centre (2, 1) turns into (12,
    // 21). Pixel (4, 1) has only the rim pixel (3, 1) as a visible neighbour, so the fill has to
    // carry on through the rim to reach it.
    const std::vector<Color32> out = CutPiece(mask, card, {10, 20}, stack);
    EXPECT_EQ(At(out, 5, 2, 1), (Color32{12, 21, 0, 255}));
    EXPECT_EQ(At(out, 5, 3, 1), MiniGameJigsawSpriteUtils::kOutline);
    EXPECT_EQ(At(out, 5, 4, 1), (Color32{14, 21, 0, 255}));
    EXPECT_EQ(At(out, 5, 1, 1), kClear);
    EXPECT_EQ(At(out, 5, 2, 2), (Color32{12, 22, 0, 255}));
    EXPECT_EQ(At(out, 5, 0, 0), kClear);
    // The stack is working storage lent by the caller. It comes back empty, so the next cut can
    // use the same one.
    EXPECT_TRUE(stack.empty());
}

TEST(JigsawImageTest, ATransparentCentreIsStillPaintedAndAnOpaqueMaskLeavesColumnAndRowZeroClear) {
    const CardPixels card = NumberedCard(32, 32);
    std::vector<PixelPoint> stack;
    // The fill paints its starting pixel without asking for its alpha, so a fully transparent 5 x
    // 5 mask still yields one pixel, the centre (2, 2).
    const std::vector<Color32> lone = CutPiece(Mask(5, 5, 0), card, {0, 0}, stack);
    int painted = 0;
    for (const Color32& c : lone) painted += c.a > 0 ? 1 : 0;
    EXPECT_EQ(painted, 1);
    EXPECT_EQ(At(lone, 5, 2, 2), (Color32{2, 2, 0, 255}));

    // The fill reaches the last row and column but stops short of the first ones, even where the
    // mask is opaque there.
    const std::vector<Color32> full = CutPiece(Mask(6, 6, 255), card, {0, 0}, stack);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(At(full, 6, 0, i), kClear) << "column 0, row " << i;
        EXPECT_EQ(At(full, 6, i, 0), kClear) << "row 0, column " << i;
    }
    EXPECT_EQ(At(full, 6, 5, 5), (Color32{5, 5, 0, 255}));
}

TEST(JigsawImageTest, SamplesOutsideTheCardAreClearAndChannelsRoundHalvesToEven) {
    // The first cell samples from (x - 23, y - 23): the margin lies outside the card.
    const CardPixels card = NumberedCard(8, 8);
    std::vector<PixelPoint> stack;
    // The mask is opaque throughout, so a clear pixel here is due to the card's bounds. Output 20
    // reads card -3 and is clear, 23 reads 0, 30 reads 7, the last pixel of the card, and 31 reads
    // 8 and is clear again.
    const std::vector<Color32> out = CutPiece(Mask(40, 40, 255), card, {-23, -23}, stack);
    EXPECT_EQ(At(out, 40, 20, 20), kClear);
    EXPECT_EQ(At(out, 40, 23, 23), (Color32{0, 0, 0, 255}));
    EXPECT_EQ(At(out, 40, 30, 30), (Color32{7, 7, 0, 255}));
    EXPECT_EQ(At(out, 40, 31, 31), kClear);

    CardPixels grey;
    grey.width = grey.height = 1;
    grey.pixels = {{0.5f, 0.5f, 0.5f, 1}};
    // 0.5 * 255 is 127.5, which goes to the even neighbour 128.
    EXPECT_EQ(grey.GetPixel(0, 0), (Color32{128, 128, 128, 255}));
    EXPECT_EQ(grey.GetPixel(-1, 0), kClear);
    EXPECT_EQ(grey.GetPixel(0, 1), kClear);
}

class RawImageFileTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder,
        // which TearDown then deletes whole.
        folder = std::filesystem::temp_directory_path() / ("sunvale-raw-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override { std::filesystem::remove_all(folder); }
    void WriteBytes(const std::string& bytes) { std::ofstream(file(), std::ios::binary) << bytes; }
    std::filesystem::path file() const { return folder / "textureData.dat"; }
    // Writes width, then height, each as four bytes with the lowest first, so 2 becomes 02 00 00
    // 00. The cast to unsigned keeps the shifts well defined for negative sizes; -1 turns into
    // four FF bytes.
    static std::string Header(int32_t w, int32_t h) {
        std::string bytes;
        for (int32_t v : {w, h})
            for (int shift = 0; shift < 32; shift += 8)
                bytes.push_back(static_cast<char>((static_cast<uint32_t>(v) >> shift) & 0xFF));
        return bytes;
    }
    std::filesystem::path folder;
};

TEST_F(RawImageFileTest, AnImageComesBackAsItWasWritten) {
    const RawImage image{
        2,
        3,
        {{1, 2, 3, 4}, {5, 6, 7, 8}, {9, 10, 11, 12}, {13, 14, 15, 16}, {0, 0, 0, 0}, {255, 255, 255, 255}}};
    ASSERT_TRUE(RawImageFile::Write(file(), image));
    EXPECT_EQ(std::filesystem::file_size(file()), 8u + 6u * 4u);
    const auto back = RawImageFile::Read(file());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->width, 2);
    EXPECT_EQ(back->height, 3);
    EXPECT_EQ(back->pixels, image.pixels);
}

TEST_F(RawImageFileTest, AFileWhoseLengthDisagreesWithItsHeaderIsRefused) {
    std::string error;
    // Nothing has been written yet, so this first read meets a missing file.
    EXPECT_FALSE(RawImageFile::Read(file(), &error));
    EXPECT_EQ(error, "File not found!");
    // A header must agree with the bytes behind it: 2 x 2 pixels need 16 bytes, so 12 are refused,
    // and 1 x 1 needs 4, so 5 are refused too. The huge size is 32768 * 32768 * 4 bytes, which is
    // exactly 2^32 and would wrap to 0 in 32-bit arithmetic.
    const struct {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"shorter than a header", std::string(5, '\0')},
        {"one pixel short", Header(2, 2) + std::string(12, '\1')},
        {"one byte long", Header(1, 1) + std::string(5, '\1')},
        {"a zero width", Header(0, 4) + std::string(16, '\1')},
        {"a negative height", Header(4, -1) + std::string(16, '\1')},
        // Would ask for four gigabytes if the header were believed.
        {"a huge size", Header(1 << 15, 1 << 15) + std::string(64, '\1')},
    };
    for (const auto& c : cases) {
        WriteBytes(c.bytes);
        // Cleared so that the message of the previous case cannot stand in for a missing one.
        error.clear();
        EXPECT_FALSE(RawImageFile::Read(file(), &error)) << c.what;
        EXPECT_FALSE(error.empty()) << c.what;
    }
}

}  // namespace
