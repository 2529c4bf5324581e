// Draws the contact sheet, into $SUNVALE_GALLERY_DIR when set (for people to look at), and
// checks that a picture of each came out. People get full-size pictures; the test run
// draws small ones.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "content/props/PropsGallery.h"

using namespace content;

namespace {

TEST(PropsGalleryTest, DrawsEveryPropLookAndEffectAsAPicture) {
    const char* target = std::getenv("SUNVALE_GALLERY_DIR");
    const std::string folder =
        target ? target : (std::filesystem::path(::testing::TempDir()) / "sunvale-props-gallery").string();
    const GalleryResult result = target ? WritePropsGallery(folder) : WritePropsGallery(folder, 180, 240);
    if (result.written.empty() && !result.error.empty())
        GTEST_SKIP() << "nothing can be drawn here: " << result.error;
    ASSERT_FALSE(result.written.empty());
    RecordProperty("innTriangles", std::to_string(result.innTriangles));
    RecordProperty("innModelTriangles", std::to_string(result.innModelTriangles));
    // A full view of the inn keeps well under the 60,000 triangles a phone draws smoothly,
    // counting every model in the scene, seen or not.
    EXPECT_GT(result.innTriangles, 0);
    EXPECT_LT(result.innModelTriangles, 45000);
    for (const std::string& path : result.written) {
        ASSERT_TRUE(std::filesystem::exists(path)) << path;
        EXPECT_GT(std::filesystem::file_size(path), 1000u) << path;
    }
}

}  // namespace
