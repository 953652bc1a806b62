/*
 * Checks how texts are looked up, shown and formatted in Persian and English. The first tests use
 * the digit conversion and the table of text files on their own. The others start the game, spawn
 * texts from YAML and switch the language, expecting texts that are already on screen to change at
 * once.
 */
#include <fstream>

#include "engine/ui/text.h"
#include "game/device/localization/localization_manager.h"
#include "game/device/localization/localize.h"
#include "game/device/localization/persian_numbers.h"
#include "platform/temporary_folder.h"
#include "support/game_test.h"
#include "support/scene_test.h"

namespace pellowin {
namespace {

using testing::HasSubstr;

TEST(PersianNumbers, LeavesTagsAlone) {
    EXPECT_EQ(PersianNumbers::Convert("<sprite=10> 3/1250"), "<sprite=10> ۳/۱۲۵۰");
    // A tag has to close on its own line: the first sign here meets a line break before any
    // closing sign, and the last one is never closed, so the digits around them are converted.
    EXPECT_EQ(PersianNumbers::Convert("1<2\n3>4<5"), "۱<۲\n۳>۴<۵");
}

using TextFiles = SceneTest;

TEST_F(TextFiles, AMistakeIsNamedAndCostsOnlyItsOwnText) {
    const TemporaryFolder folder;
    std::ofstream(folder.Path() / "a.yaml") << "HALF: {en: x}\nGOOD: {en: Good, fa: خوب}\nTwo words: {fa: دو}\n";
    std::ofstream(folder.Path() / "b.yaml") << "GOOD: {en: Again, fa: باز}\n";
    LocalizationTable table;
    table.AddFolder(folder.Path());

    // HALF lacks its Persian text, and b.yaml repeats a key that a.yaml already holds. The first
    // GOOD stays in use, and Two words needs no English entry because its key serves as one.
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(HasSubstr("a.yaml:1"), HasSubstr("b.yaml:1")));
    EXPECT_EQ(table.Find("GOOD", Language::Persian), "خوب");
    EXPECT_EQ(table.Find("Two words", Language::English), "Two words");
    EXPECT_EQ(Localize("GOOD"), "GOOD") << "there is no manager";
}

class Localization : public GameTest {
protected:
    Text& SpawnText(std::string yaml) {
        // The language is held by a service of the running game, so the text must not be spawned
        // before start-up is over.
        tester.WaitForStartUp();
        return Spawn(std::move(yaml)).Require<Text>();
    }
};

TEST_F(Localization, EveryTextFollowsTheLanguage) {
    Text& keyed = SpawnText("Text: {key: SETTINGS_TITLE, alignment: TopLeft}");
    Text& counter = SpawnText("Text: {}");
    counter.SetText("1250");
    EXPECT_EQ(keyed.ShownText(), "تنظیمات");
    // Persian runs from right to left, so the left alignment is mirrored; English restores it.
    EXPECT_EQ(keyed.ShownAlignment(), TextAlignment::TopRight);
    EXPECT_EQ(counter.ShownText(), "۱۲۵۰");

    Service<ILocalizationManager>().SetLanguage(Language::English);
    EXPECT_EQ(keyed.ShownText(), "Settings");
    EXPECT_EQ(keyed.ShownAlignment(), TextAlignment::TopLeft);
    EXPECT_EQ(counter.ShownText(), "1250");
    // With a manager present, a missing key is marked with a number sign; without one, the key
    // comes back plain.
    EXPECT_EQ(Localize("NO_SUCH_KEY"), "#NO_SUCH_KEY");
}

TEST_F(Localization, ALocalizedTextSwitchesFontsAndKeepsItsOwnWordsForAMissingKey) {
    Text& text = SpawnText("{Text: {text: v2}, LocalizedText: {key: NO_SUCH_KEY, usePersianNumbers: false}}");
    // The missing key leaves the text's own words in place, and its digit stays Latin because
    // usePersianNumbers is off. The font still follows the language.
    EXPECT_EQ(text.ShownText(), "v2");
    EXPECT_EQ(text.style.font, Font::Persian);
    Service<ILocalizationManager>().SetLanguage(Language::English);
    EXPECT_EQ(text.style.font, Font::Latin);
}

}  // namespace
}  // namespace pellowin
