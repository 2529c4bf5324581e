/*
 * Tests how assets are located, loaded, cached and translated, using real files in a temporary
 * folder. The fixture points the asset root at that folder through an environment variable, and
 * the tests write what they need before loading it by path. The root and the resource registry are
 * static state shared by the whole process, so they are reset both before and after each fixture
 * test. One test stands outside the fixture because it needs the real asset folder.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "engine/assets/Localization.h"
#include "engine/assets/PngCodec.h"
#include "engine/assets/Resources.h"
#include "engine/assets/TextAsset.h"
#include "engine/audio/AudioClip.h"
#include "engine/base/Log.h"

#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#include <stb/stb_image.h>

using namespace engine;
namespace fs = std::filesystem;

namespace {

// An asset folder of the test's own, named by the environment override.
class AssetsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // mkdtemp overwrites the six X characters in place with a unique suffix, so the path has
        // to be a writable string, and it is copied to folder only afterwards.
        std::string pattern = (fs::temp_directory_path() / "sunvale-assets-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        folder = pattern;
        // The variable is set before the reset, so a root looked up from then on is this folder.
        // Clearing the resources keeps assets of an earlier test from answering for the same path.
        setenv(Assets::kRootVariable, folder.c_str(), 1);
        Assets::ResetRoot();
        Resources::Clear();
    }
    void TearDown() override {
        unsetenv(Assets::kRootVariable);
        Assets::ResetRoot();
        Resources::Clear();
        fs::remove_all(folder);
    }
    // Binary mode keeps PNG and WAV bytes unchanged. The stream is a temporary that closes at the
    // end of its statement, so the file is complete when this returns.
    void Write(const std::string& path, const std::string& bytes) {
        fs::create_directories((folder / path).parent_path());
        std::ofstream(folder / path, std::ios::binary) << bytes;
    }

    fs::path folder;
};

TEST(AssetRootTest, IsFoundFromAnyWorkingDirectory) {
    unsetenv(Assets::kRootVariable);
    const fs::path before = fs::current_path();
    // From the file system root, a path relative to the project's folder would not resolve, so
    // finding the asset shows that the lookup does not lean on the working directory.
    fs::current_path("/");
    Assets::ResetRoot();
    EXPECT_TRUE(Assets::Exists("Texts/English.json")) << "root: " << Assets::Root();
    // The working directory belongs to the whole process and has to be put back for the tests that
    // follow.
    fs::current_path(before);
    EXPECT_TRUE(Localization::SetLanguage("English")) << "the shipped table parses";
}

TEST_F(AssetsTest, EnvironmentOverrideWinsAndPathsCannotLeaveTheFolder) {
    // The temporary directory exists and so is a usable build root, yet the variable still wins
    // over it.
    Assets::SetBuildRoot(fs::temp_directory_path());
    EXPECT_EQ(Assets::Root(), folder);
    Write("Texts/Hello.txt", "hello");
    EXPECT_EQ(Assets::ReadText("Texts/Hello.txt"), "hello");
    EXPECT_FALSE(Assets::ReadText("Texts/Absent.txt"));
    Assets::SetBuildRoot({});

    // The file really exists beside the test folder, so the reads below fail because the path is
    // refused and not because nothing is there. The backslash path likewise names a file written
    // above, with the wrong separator.
    Write("../outside.txt", "secret");
    for (const char* unsafe :
         {"../outside.txt", "Texts/../../outside.txt", "/etc/hostname", "Texts\\Hello.txt"}) {
        EXPECT_TRUE(Assets::FullPath(unsafe).empty()) << unsafe;
        EXPECT_FALSE(Assets::ReadText(unsafe)) << unsafe;
    }
    // This file lies outside the folder that TearDown removes, so it needs its own removal.
    fs::remove(folder.parent_path() / "outside.txt");
}

TEST_F(AssetsTest, GeneratedAssetIsMadeOnFirstUseAndShared) {
    int made = 0;
    Resources::Register<Texture>("UI/Icon", [&] {
        ++made;
        return std::make_shared<Texture>(4, 2, "UI/Icon");
    });
    // Registering alone must not run the provider; the first Load does, and the second returns the
    // same object.
    EXPECT_EQ(made, 0);
    auto first = Resources::Load<Texture>("UI/Icon");
    auto second = Resources::Load<Texture>("UI/Icon");
    ASSERT_TRUE(first);
    EXPECT_EQ(first, second);
    EXPECT_EQ(made, 1);

    auto sprite = Resources::Load<Sprite>("UI/Icon");
    ASSERT_TRUE(sprite);
    EXPECT_EQ(sprite->texture, first) << "a sprite without a provider covers its path's texture";
    EXPECT_EQ(sprite->rect, Vec4(0, 0, 4, 2));

    Resources::ClearCache();
    // Clearing the cache keeps the provider, so the texture is made again. The variable first
    // still holds the old one, so the new texture cannot land on the same address and pass for it.
    EXPECT_NE(Resources::Load<Texture>("UI/Icon"), first);
    EXPECT_EQ(made, 2);

    auto clip = AudioClip::FromSamples("Sounds/ID_3", std::vector<float>(441, 0.5f));
    Resources::Register<AudioClip>("Sounds/ID_3", [clip] { return clip; });
    EXPECT_EQ(Resources::Load<AudioClip>("Sounds/ID_3"), clip);
    // The path has a provider, but for an audio clip; the type is part of the lookup, so a texture
    // is not found there.
    EXPECT_FALSE(Resources::Load<Texture>("Sounds/ID_3")) << "providers are typed";
}

TEST_F(AssetsTest, MissingAssetIsLoggedOncePerPathAndGivesNull) {
    const uint64_t before = log::ErrorCount();
    EXPECT_FALSE(Resources::TryLoad<AudioClip>("Sounds/ID_99"));
    EXPECT_EQ(log::ErrorCount(), before) << "TryLoad is quiet";
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/ID_99"));
    EXPECT_FALSE(Resources::Load<AudioClip>("Sounds/ID_99"));
    // Two failed loads of one path add a single error, and the quiet attempt before them does not
    // use up that one report.
    EXPECT_EQ(log::ErrorCount(), before + 1);
    EXPECT_NE(log::RecentErrors().back().find("Sounds/ID_99"), std::string::npos)
        << log::RecentErrors().back();
    EXPECT_FALSE(Resources::Load<Sprite>("UI/Nothing"));
    // A sprite can fall back to a texture of its path, yet a miss on both adds just one error.
    EXPECT_EQ(log::ErrorCount(), before + 2);

    int calls = 0;
    // The return type is written out because a body that only throws would be deduced as returning
    // void.
    Resources::Register<Texture>("UI/Broken", [&]() -> TexturePtr {
        ++calls;
        throw std::runtime_error("recipe failed");
    });
    EXPECT_FALSE(Resources::Load<Texture>("UI/Broken")) << "a throwing provider is a missing asset";
    // The count shows that the provider was really called, so the null comes from the caught
    // exception.
    EXPECT_EQ(calls, 1);
}

TEST_F(AssetsTest, FilesAreReadByTypeWithTheirExtension) {
    Texture source(3, 2);
    // Two opposite corners get different colours, so a flip of the rows or columns cannot go
    // unnoticed.
    source.SetPixel(0, 0, {255, 0, 0, 255});  // bottom left
    source.SetPixel(2, 1, {0, 0, 255, 128});  // top right
    const std::string png = EncodePng(source);
    ASSERT_FALSE(png.empty());

    // A decoder of its own shows that the file's first row is the texture's top row.
    int w = 0, h = 0, n = 0;
    stbi_uc* raw = stbi_load_from_memory(reinterpret_cast<const stbi_uc*>(png.data()),
                                         static_cast<int>(png.size()), &w, &h, &n, 4);
    ASSERT_TRUE(raw);
    // The decoder was asked for 4 channels, so the third pixel of the first row starts at byte 2 *
    // 4 = 8. It has to be the texture's pixel (2, 1), since row 0 of a texture is the bottom one.
    EXPECT_EQ((Color32{raw[8], raw[9], raw[10], raw[11]}), (Color32{0, 0, 255, 128}));
    stbi_image_free(raw);

    Write("UI/Dot.png", png);
    Write("UI/Junk.png", "not an image");
    Write("Sounds/Beep.wav", AudioClip::FromSamples("beep", {0.f, 0.5f, -0.5f, 1.f})->ToWav());
    Write("Texts/Note.txt", "a note");

    auto texture = Resources::Load<Texture>("UI/Dot");
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->width(), 3);
    // Comparing all pixels shows that loading undoes the row flip made by encoding.
    EXPECT_EQ(texture->pixels(), source.pixels());
    // The extension fits but the content does not decode, and that gives null as a missing file
    // would.
    EXPECT_FALSE(Resources::TryLoad<Texture>("UI/Junk"));

    auto clip = Resources::Load<AudioClip>("Sounds/Beep");
    ASSERT_TRUE(clip);
    ASSERT_EQ(clip->frameCount(), 4u);
    EXPECT_NEAR(clip->samples()[1], 0.5f, 1e-3);
    EXPECT_NEAR(clip->samples()[2], -0.5f, 1e-3);

    auto text = Resources::Load<TextAsset>("Texts/Note");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text, "a note");
}

TEST_F(AssetsTest, LocalizationTranslatesThenFormats) {
    Write("Texts/English.json",
          R"({"Level": "Level", "Unlock": "Reach level {0} for {1}, then {0} {{again}}"})");
    Write("Texts/France.json", R"({"Level": "Niveau", "Count": 3})");
    Write("Texts/Broken.json", R"(["not", "an", "object"])");
    ASSERT_TRUE(Localization::SetLanguage("English"));

    // One argument may fill several placeholders, and doubled braces come out as single ones
    // without being replaced.
    EXPECT_EQ(Localization::Format("Unlock", 5, "Room_2"), "Reach level 5 for Room_2, then 5 {again}");
    EXPECT_EQ(Localization::FormatText("{0} and {2} and {x}", {"a"}), "a and {2} and {x}")
        << "a placeholder without its argument stays";

    const uint64_t before = log::ErrorCount();
    EXPECT_EQ(Localization::Translate("Max Weight: {0}"), "Max Weight: {0}") << "a missing term comes back";
    // The missing term is still formatted, with the term itself as the pattern. It was already
    // reported by the line above, so the error count stays at one.
    EXPECT_EQ(Localization::Format("Max Weight: {0}", 12), "Max Weight: 12");
    EXPECT_EQ(log::ErrorCount(), before + 1) << "logged once";
    EXPECT_NE(log::RecentErrors().back().find("Max Weight"), std::string::npos);

    EXPECT_TRUE(Localization::SetLanguage("France"));
    EXPECT_EQ(Localization::Translate("Level"), "Niveau");
    EXPECT_FALSE(Localization::HasTerm("Count")) << "a value that is not a text is skipped";
    // Broken.json is valid JSON but holds an array, and Klingon has no file at all. Both are
    // refused before the current table is given up.
    EXPECT_FALSE(Localization::SetLanguage("Broken"));
    EXPECT_FALSE(Localization::SetLanguage("Klingon"));
    EXPECT_EQ(Localization::language(), "France") << "a failed switch keeps the table in use";
}

}  // namespace
