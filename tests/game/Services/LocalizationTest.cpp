/*
 * Checks choosing a language by code or index, and what follows from it: looked-up texts, labels
 * on screen, fallback fonts and the characters a font needs. The utility is one shared asset, and
 * its static lookups answer for the language last set on it. The last test goes through the
 * language files themselves instead of the code.
 */
#include <gmock/gmock.h>

#include "engine/Data/Yaml.h"
#include "engine/Text/Font.h"
#include "engine/Widgets/UIText.h"
#include "game/Services/Localization/LocalizationItem.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "tests/Fixtures/GameApp.h"

namespace {

using namespace Services::Localization;
using Engine::GetAsset;

class Languages : public testing::Test {
protected:
    static std::size_t FallbacksOf(const char* font) { return GetAsset<Engine::Font>(font).Fallbacks().size(); }

    Testing::GameApp app;
    LocalizationUtility& utility = GetAsset<LocalizationUtility>("localization/utility");
};

TEST_F(Languages, BeforeOneIsChosenKeysAnswerThemselvesAndQuittingWorks) {
    EXPECT_EQ(LocalizationUtility::GetValue("Menu.Play"), "Menu.Play");
    EXPECT_EQ(utility.IndexOfSelected(), -1);
    // With no language chosen there is nothing to undo, and the reset must leave the body font's
    // fallback in place.
    utility.Reset();
    EXPECT_EQ(FallbacksOf("fonts/body"), 1U);
}

TEST_F(Languages, SwitchingChangesEveryShowingTextAndTheFonts) {
    const auto& label =
        *app.Load("{UIText: {}, LocalizedText: {localizeKey: Menu.Play}}").GetComponent<Engine::UIText>();
    utility.SetLanguage("ja");
    EXPECT_EQ(label.Text(), "あそぶ");
    EXPECT_TRUE(LocalizationUtility::IsCharacterBasedAlphabet());
    EXPECT_EQ(FallbacksOf("fonts/title"), 1U);

    utility.SetLanguage(1);
    EXPECT_EQ(label.Text(), "Jugar");
    // Keys are case-sensitive, and one that is not found is returned as it was asked for.
    EXPECT_EQ(LocalizationUtility::GetValue("menu.play"), "menu.play");
    // The sizes are unsigned, so a sum of 0 means that neither font has a fallback left.
    EXPECT_EQ(FallbacksOf("fonts/body") + FallbacksOf("fonts/title"), 0U);
}

TEST_F(Languages, AnUnknownCodeMeansEnglishButIsRemembered) {
    int changes = 0;
    LocalizationUtility::LanguageChanged().Register(&app, [&] { ++changes; });
    // The unknown fr selects English. The next two codes lead to English as well, so they neither
    // notify again nor replace the remembered fr.
    for (const char* code : {"fr", "de", "en"}) utility.SetLanguage(code);
    EXPECT_EQ(LocalizationUtility::GetValue("Menu.Play"), "Play");
    EXPECT_EQ(utility.GetCurrentLanguage(), "fr");
    EXPECT_EQ(changes, 1);
}

TEST_F(Languages, GlyphSetsLeaveOutMarkupAndRepeats) {
    auto& language = GetAsset<LocalizationItem>("localization/japanese");
    language.SetPairs("ja", {{"a", "old"}});
    // The new text for a replaces "old". Tags are removed and repeats dropped, but the lone < in
    // "x<y" is no tag and stays.
    language.AddPairs("ja", {{"a", "<b>本本</b>x"}, {"b", "x<y"}});
    EXPECT_EQ(language.GetAllCharactersDistinct(), "本x<y日語");
    // A missing key is skipped, and just the texts of the given keys count.
    EXPECT_EQ(language.GetAllCharactersDistinctForKeys({"missing", "a"}), "本x");
}

TEST_F(Languages, EveryTextIsWrittenInAllThree) {
    for (const std::string& name : Engine::ListContent("languages")) {
        const Engine::Node file = Engine::LoadYaml(Engine::ContentFile("languages", name));
        for (const auto& [key, translations] : file.Entries()) {
            // A comma in an unquoted text shows up here as a fourth language.
            EXPECT_THAT(translations.Entries(),
                        testing::ElementsAre(testing::Key("en"), testing::Key("es"), testing::Key("ja")))
                << key;
        }
    }
}

}  // namespace
