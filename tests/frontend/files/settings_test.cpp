/*
 * Checks the ini file with the player's options and the choice of folders for it. The fixture
 * keeps one Settings object and one scratch folder, and its read helper writes a given text as the
 * ini file before loading it. Files are compared character for character, so the order and
 * spelling of the entries are fixed here too.
 */
#include "frontend/files/settings.hpp"

#include "engine/strlib/charset.hpp"
#include "frontend/files/folders.hpp"
#include "tests/support/scratch_folder.hpp"

#include <gmock/gmock.h>

namespace orvel {
namespace {

using testing::ElementsAre;

class SettingsFile : public testing::Test {
protected:
    bool read(std::string_view ini) {
        folder.write("orvel.ini", ini);
        // Starting from defaults keeps values of an earlier read from hiding an entry that was not
        // taken.
        settings = {};
        return settings.readOptions(folder.path());
    }

    ScratchFolder folder;
    Settings settings;
};

TEST_F(SettingsFile, IsCreatedWithTheDefaults) {
    ASSERT_TRUE(settings.readOptions(folder.path()));
    EXPECT_EQ(folder.read("orvel.ini"),
              "fkeys=,,,,,,,,\r\nLastfiles=,,,\r\nColors=clblack,clsilver,clsilver,clnavy\r\nAutoload=\r\n"
              "FontName=zintel\r\nFontSize=12\r\nColMax=70\r\nRowMax=28\r\nMaximize=0\r\n");
    EXPECT_EQ(settings.display, DisplaySettings());
    EXPECT_EQ(settings.FNextRecent, 0);
}

TEST_F(SettingsFile, GivesBackWhatWasSavedInLowerCase) {
    settings.FKeys[3] = "Öffne ";
    settings.addRecent("/Spiele/故事.orvel");
    settings.FAutoload = "/A,B=C.data";
    // Yellow has a name and is saved by it. The third colour has none and is written as hex with
    // blue first, so 12 34 AB becomes $00ab3412.
    settings.display = {{black, {255, 255, 0}, {0x12, 0x34, 0xAB}, navy}, "courier new", 14, 80, 30, true};
    // The copy is needed because read resets the settings before loading.
    const DisplaySettings display = settings.display;
    ASSERT_TRUE(settings.saveOptions(folder.path()));

    const std::string ini = folder.read("orvel.ini");
    // Letters are lowered on saving, but the blank behind öffne stays, and so do the comma and
    // equals sign in the Autoload path.
    EXPECT_EQ(ini, "fkeys=,,,öffne ,,,,,\r\nLastfiles=/spiele/故事.orvel,,\r\n"
                   "Colors=clblack,clyellow,$00ab3412,clnavy\r\nAutoload=/a,b=c.data\r\n"
                   "FontName=courier new\r\nFontSize=14\r\nColMax=80\r\nRowMax=30\r\nMaximize=1\r\n");
    ASSERT_TRUE(read(ini));
    EXPECT_THAT(settings.FKeys, ElementsAre("", "", "", "öffne ", "", "", "", "", ""));
    EXPECT_THAT(settings.FRecent, ElementsAre("/spiele/故事.orvel", "", ""));
    EXPECT_EQ(settings.FAutoload, "/a,b=c.data");
    EXPECT_EQ(settings.display, display);
}

TEST_F(SettingsFile, ToleratesEditingByHand) {
    // The text is in the single-byte charset, not UTF-8, and must still be read. A RowMax without
    // a value is passed over and the first one with a value counts: 500 is cut to 99 and the later
    // 20 ignored. ColMax 0 is raised to 30, and font size 99 lowered to 14.
    ASSERT_TRUE(read("FKEYS=Tür\nRowMax\nrowmax=500\nRowMax=20\nColMax= 0 \nFontSize=99\nMaximize=2"_de));
    EXPECT_EQ(settings.FKeys[0], "tür");
    EXPECT_EQ(settings.display, (DisplaySettings{.FFontSize = 14, .FColMax = 30, .FRowMax = 99}));
}

TEST_F(SettingsFile, StopsReadingAtTheFirstFault) {
    for (const std::string fault : {"Colors=clblack,clsilver,clsilver", "Colors=rot,a,b,c", "Colors=$,$,$,$",
                                    "Colors=$12xy,a,b,c", "FontSize=", "FontSize=12pt"}) {
        EXPECT_FALSE(read("fkeys=a\nColMax=99\n" + fault)) << fault;
        EXPECT_EQ(settings.FKeys[0], "a");
        // ColMax=99 has no effect although it stands before the fault, while the function key is
        // kept.
        EXPECT_EQ(settings.display, DisplaySettings());
    }
    EXPECT_FALSE(settings.readOptions(folder / "fehlt"));
    EXPECT_FALSE(settings.saveOptions(folder / "fehlt"));
}

TEST_F(SettingsFile, FillsTheRecentSlotsInTurn) {
    // Empty entries are skipped, so /a and /b fill the first two slots. /A differs from /a and
    // takes the third, then /d goes round to the first. A known path is refused, and so is one
    // with a comma, which would split the saved list.
    ASSERT_TRUE(read("Lastfiles=,/a,,/b"));
    EXPECT_FALSE(settings.addRecent("/a"));
    EXPECT_FALSE(settings.addRecent("/mit,komma"));
    EXPECT_TRUE(settings.addRecent("/A"));
    EXPECT_TRUE(settings.addRecent("/d"));
    EXPECT_THAT(settings.FRecent, ElementsAre("/d", "/b", "/A"));
}

TEST(Folders, TheConfigFolderIsFilledOnlyWhenItIsNew) {
    const ScratchFolder folder;
    // A folder that already exists is left as it is, even when empty.
    CreateConfigFolder(folder.path());
    EXPECT_TRUE(is_empty(folder.path()));
    CreateConfigFolder(folder / "a/b");
    EXPECT_THAT(folder.read("a/b/orvel.ini"), testing::StartsWith("fkeys="));
}

TEST(Folders, TheProbeForTheDataFolderLeavesNoTrace) {
    const ScratchFolder folder;
    // The probe must not overwrite or delete a file of the user's that has this name.
    const Path own = folder.write("io6740.txt", "meins");
    EXPECT_EQ(ChooseDataFolder(folder.path(), "/config"), folder.path());
    EXPECT_EQ(folder.read("io6740.txt"), "meins");
    remove(own);
    EXPECT_TRUE(is_empty(folder.path()));
    // New files cannot be created in /proc, so the choice falls back to the config folder.
    EXPECT_EQ(ChooseDataFolder("/proc", "/config"), "/config");
}

} // namespace
} // namespace orvel
