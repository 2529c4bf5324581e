#include "content/theme/ThemeGallery.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace content;

namespace {

TEST(ThemeGalleryTest, WritesEveryPageAtEveryScreenShape) {
    const std::string folder = ::testing::TempDir() + "theme-gallery";
    std::filesystem::remove_all(folder);
    std::string error;
    const std::vector<std::string> files = WriteThemeGallery(folder, &error);
    if (files.empty() && error.find("could not write") == std::string::npos)
        GTEST_SKIP() << "No headless drawing on this machine: " << error;
    ASSERT_EQ(files.size(), 12u) << error;
    for (const std::string& file : files) {
        EXPECT_GT(std::filesystem::file_size(file), 10'000u) << file;
    }
    EXPECT_TRUE(std::filesystem::exists(folder + "/dialog-768x1024.png"));
}

}  // namespace
