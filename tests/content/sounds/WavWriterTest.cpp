/*
 * Writes a tiny stereo file, reads it back as raw bytes and checks each header field and sample at
 * its fixed offset, then checks that a path that cannot be opened is reported as false.
 */
#include "content/sounds/WavWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

using namespace content;

namespace {

// Assembles a little-endian number of up to four bytes: 0x22, 0x56 gives 0x5622, which is 22050.
uint32_t Read(const std::vector<unsigned char>& bytes, size_t at, int size) {
    uint32_t value = 0;
    for (int i = 0; i < size; ++i) value |= static_cast<uint32_t>(bytes[at + i]) << (8 * i);
    return value;
}

TEST(WavWriterTest, WritesSixteenBitPcmWithAnHonestHeader) {
    const std::string path = (std::filesystem::path(::testing::TempDir()) / "wav-writer-test.wav").string();
    const std::vector<float> samples{0, 0.5f, -1, 1, 2, -2};  // three stereo frames, the last clipped
    ASSERT_TRUE(WavWriter::Write(path, samples, 2, 22050));
    std::ifstream in(path, std::ios::binary);
    const std::vector<unsigned char> bytes{std::istreambuf_iterator<char>(in), {}};
    // A 44-byte header plus six 2-byte samples. This must stop the test on failure, since the
    // reads below index without bounds checks.
    ASSERT_EQ(bytes.size(), 44u + 12u);
    EXPECT_EQ(std::memcmp(bytes.data(), "RIFF", 4), 0);
    EXPECT_EQ(Read(bytes, 4, 4), 36u + 12u);
    EXPECT_EQ(std::memcmp(bytes.data() + 8, "WAVEfmt ", 8), 0);
    EXPECT_EQ(Read(bytes, 20, 2), 1u) << "PCM";
    EXPECT_EQ(Read(bytes, 22, 2), 2u);
    EXPECT_EQ(Read(bytes, 24, 4), 22050u);
    EXPECT_EQ(Read(bytes, 28, 4), 22050u * 4);
    EXPECT_EQ(Read(bytes, 32, 2), 4u);
    EXPECT_EQ(Read(bytes, 34, 2), 16u);
    EXPECT_EQ(std::memcmp(bytes.data() + 36, "data", 4), 0);
    EXPECT_EQ(Read(bytes, 40, 4), 12u);
    // Full scale is 32767 both ways: 0.5 becomes 16383.5 and rounds up, and 2 and -2 clamp to the
    // ends.
    const int16_t expected[] = {0, 16384, -32767, 32767, 32767, -32767};
    for (int i = 0; i < 6; ++i) EXPECT_EQ(static_cast<int16_t>(Read(bytes, 44 + 2 * i, 2)), expected[i]) << i;
}

TEST(WavWriterTest, ReportsAFileItCannotWrite) {
    EXPECT_FALSE(WavWriter::Write("/nonexistent-folder/x.wav", {0, 0}, 2, 44100));
}

}  // namespace
