/*
 * Writes the whole theme gallery to a temporary folder and turns every layout problem in its
 * report into a separate test failure.
 */
#include "content/theme/ThemeGallery.h"

#include <gtest/gtest.h>

#include <filesystem>

using namespace content;

namespace {

TEST(ThemeGalleryTest, WritesEveryPageAtEveryScreenShapeWithNothingCutOffOrOverlapping) {
    const std::string folder = ::testing::TempDir() + "theme-gallery";
    // Pages left by an earlier run could otherwise satisfy the file checks.
    std::filesystem::remove_all(folder);
    const ThemeGalleryReport report = WriteThemeGallery(folder);
    // Only a missing device skips; a failed write goes on to fail the count below.
    if (report.files.empty() && report.error.find("could not write") == std::string::npos)
        GTEST_SKIP() << "No headless drawing on this machine: " << report.error;
    ASSERT_EQ(report.files.size(), 15u) << report.error;
    for (const std::string& file : report.files) EXPECT_GT(std::filesystem::file_size(file), 10'000u) << file;
    EXPECT_TRUE(std::filesystem::exists(folder + "/dialog-768x1024.png"));
    for (const std::string& problem : report.problems) ADD_FAILURE() << problem;
}

}  // namespace
