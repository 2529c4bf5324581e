/*
 * Works the settings dialog, the player name and the world map the way a player would, by tapping
 * named buttons in a running HUD. Each change is followed to where it ends up: the sound
 * controller and stored preferences for the switches, the save and the inn's sign for the name,
 * and the lock marks for the map areas. The name tests fix what typed text may contain and that
 * markup in it is not interpreted.
 */
#include <gtest/gtest.h>

#include "../MetaFixture.h"
#include "core/services/SoundController.h"
#include "engine/store/PlayerPrefs.h"
#include "screens/settings/PlayeNamePresenter.h"
#include "screens/settings/PlayerNameInput.h"
#include "screens/settings/SettingPopup.h"
#include "screens/settings/WorldMapPopup.h"

namespace hudtest {
namespace {

class SettingsAndNameTest : public MetaFixture {
  protected:
    void SetUp() override {
        MetaFixture::SetUp();
        StartHud(TutorialIndexEnum::Introduction);
    }
    SoundController* Sound() const { return SingletonSceneScript<SoundController>::Instance(); }
    // Returns null when the scene has no name presenter, so a test has to assert on the result
    // before using it.
    engine::Text* Sign() const {
        auto presenters = world->FindObjectsOfType<PlayeNamePresenter>();
        return presenters.empty() ? nullptr : presenters.front()->nameText.Get();
    }
};

TEST_F(SettingsAndNameTest, TheSwitchesSwapAndAreStored) {
    ASSERT_TRUE(TapButton("SettingButton"));
    Seconds(0.5);
    SettingPopup* popup = Showing<SettingPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->btnClickOnMusic->gameObject().activeSelf());
    EXPECT_FALSE(popup->btnClickOffMusic->gameObject().activeSelf());
    EXPECT_EQ(popup->backGroundMusic->sprite, popup->bgTurnOn);

    // The buttons are named after the state they stand for: MusicOn is visible while music plays,
    // and tapping it turns the music off and brings up MusicOff in its place.
    ASSERT_TRUE(TapButton("MusicOn"));
    ASSERT_TRUE(TapButton("SoundOn"));
    EXPECT_FALSE(Sound()->IsOnMusic());
    EXPECT_FALSE(Sound()->IsOnSoundEffect());
    EXPECT_FALSE(popup->btnClickOnMusic->gameObject().activeSelf());
    EXPECT_TRUE(popup->btnClickOffMusic->gameObject().activeSelf());
    EXPECT_TRUE(popup->btnClickOffSound->gameObject().activeSelf());
    EXPECT_EQ(popup->backGroundEffect->sprite, popup->bgTurnOff);
    // The default of 1 matters: a missing key would read as 1, so 0 proves that the switch was
    // really written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOnMusic", 1), 0);
    EXPECT_EQ(engine::PlayerPrefs::GetInt("IsOnSFX", 1), 0);

    ASSERT_TRUE(TapButton("MusicOff"));
    EXPECT_TRUE(Sound()->IsOnMusic());
    EXPECT_TRUE(popup->btnClickOnMusic->gameObject().activeSelf());
}

TEST_F(SettingsAndNameTest, ATypedNameIsShownAsPlainTextAndABlankOneKeepsTheOld) {
    engine::Text* sign = Sign();
    ASSERT_NE(sign, nullptr);
    EXPECT_EQ(sign->text, "Tumblerest");
    // Rich text must stay off here, because the name is typed by the player and tags in it would
    // otherwise style the sign.
    EXPECT_FALSE(sign->supportRichText);
    EXPECT_TRUE(sign->resizeTextForBestFit);

    ASSERT_TRUE(TapButton("SettingButton"));
    Seconds(0.5);
    auto inputs = world->FindObjectsOfType<PlayerNameInput>();
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs.front()->inputField->text(), "Tumblerest");
    inputs.front()->OnSubmit("<color=red>Fox</color>");
    Frame();
    EXPECT_EQ(sign->text, "<color=red>Fox</color>");
    // The plain text equals the raw text, so no tag was taken out as markup.
    EXPECT_EQ(sign->plainText(), "<color=red>Fox</color>");
    // Each of these is empty once cleaned, and an empty name is not saved; the former one stays.
    for (const char* blank : {"", "   ", "\t\n"}) {
        inputs.front()->OnSubmit(blank);
        EXPECT_EQ(saves->PlayerLevelLocalData()->GetName(), "<color=red>Fox</color>") << "[" << blank << "]";
    }
}

TEST_F(SettingsAndNameTest, NamesLoseControlCharactersAndOuterBlanks) {
    struct Case {
        std::string typed, kept;
    };
    // Control characters are dropped without a space in their place, so a line break joins the
    // words to "FoxInn". Of the escape sequence just the escape byte goes and "[31m" remains as
    // ordinary text. The accented name must survive, so bytes above the ASCII range may not be
    // taken for control characters.
    const Case cases[] = {
        {"  Fox Inn  ", "Fox Inn"}, {"Fox\nInn", "FoxInn"}, {"\x1b[31mRed", "[31mRed"}, {" ", ""},
        {"Ünïcode", "Ünïcode"},
    };
    for (const Case& c : cases) EXPECT_EQ(PlayerNameInput::CleanName(c.typed), c.kept) << c.typed;
}

TEST_F(SettingsAndNameTest, TheWorldMapMarksTheClosedAreasAndItsButtonLeaves) {
    // Saved before the map is shown. AREA_2 is areas[1], one below its number; areas[0] is open
    // without an entry made here, and areas[2] stays locked.
    saves->ObjectInformationLocalData()->ChangedObjectLevel("AREA_2", 1, 0);
    popups->ShowPopup<WorldMapPopup>();
    Seconds(0.5);
    WorldMapPopup* map = Showing<WorldMapPopup>();
    ASSERT_NE(map, nullptr);
    ASSERT_EQ(map->areas.size(), 7u);
    EXPECT_FALSE(map->areas[0].lockMark->activeSelf());
    EXPECT_FALSE(map->areas[1].lockMark->activeSelf());
    EXPECT_TRUE(map->areas[2].lockMark->activeSelf());
    ASSERT_TRUE(TapButton("YourInn"));
    Seconds(0.5);
    EXPECT_EQ(Showing<WorldMapPopup>(), nullptr);
}

}  // namespace
}  // namespace hudtest
