/*
 * Checks that the save files keep their exact text, that damaged text is refused with an error and
 * that a save does not destroy what it cannot read. Tests write text into the app's data folder,
 * pass it through SaveSystem, and compare the records, the files and the logged errors or
 * warnings. The fixture's write and read helpers rely on both naming the same folder.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "engine/Core/Random.h"
#include "engine/System/Files.h"
#include "game/Levels/SaveData/GraphicsSaveData.h"
#include "game/Levels/SaveData/LevelProgress.h"
#include "game/Levels/SaveData/SaveSystem.h"
#include "game/Levels/SaveData/SettingsSaveData.h"
#include "game/Platforms/AchievementData.h"
#include "tests/Fixtures/GameApp.h"

namespace {

using namespace Levels::SaveData;
using namespace Levels::SaveData::EntitiesSaveData;
using testing::ElementsAre;
using testing::StartsWith;
using AchievementRecords = std::vector<Platforms::NoPlatform::AchievementData>;

// Member order and number forms matter, since the written text is compared character by character.
// Object keys run in number order, -4, 3, 5, 10, where text order would put 10 before 3. The $type
// entry chooses the class of each object, the second level covers nulls and defaults, and Time is
// too large for 32 bits.
const std::string ProgressText =
    R"({"LastCityPlayed":2,"LastLevelPlayed":3,"LevelSaveDatas":[)"
    R"({"ID":1,"CityID":2,"MaxScoreAchieved":7,"MaxScorePossible":9,"Perfected":false,"Unlocked":true,)"
    R"("Completed":true,"OldState":{"Perfected":false,"Completed":false,"Unlocked":true},)"
    R"("LevelMidProgress":{"CurrentStop":2,"CurrentScore":5,"ObjectSaveDatas":{)"
    R"("-4":{"$type":"Levels.SaveData.EntitiesSaveData.DirtySaveData, Vellomoor","Dirty":true,"ID":-4},)"
    R"("3":{"$type":"Levels.SaveData.EntitiesSaveData.EntitySaveData, Vellomoor","PositionData":{"SeatID":8},"ID":3},)"
    R"("5":{"$type":"Levels.SaveData.EntitiesSaveData.GridObjectSaveData, Vellomoor",)"
    R"("GridParentId":6,"x":1,"y":2,"ID":5},)"
    R"("10":{"$type":"Levels.SaveData.EntitiesSaveData.InteractableObjectSaveState, Vellomoor",)"
    R"("Active":true,"ID":10}}}},)"
    R"({"ID":-1,"CityID":-1,"MaxScoreAchieved":0,"MaxScorePossible":0,"Perfected":false,"Unlocked":false,)"
    R"("Completed":false,"OldState":null,"LevelMidProgress":null}],)"
    R"("VisitedCities":{"1":true,"2":false},"Time":5000000000,"Tag":"RELEASE"})";

class SaveFiles : public testing::Test {
protected:
    static std::string PathOf(std::string_view name) { return SaveSystem::GetFullSavePathForFileName(name); }
    static std::string TextOf(std::string_view name) { return Engine::Files::Read(PathOf(name)); }
    void Write(std::string_view name, const std::string& text) { app.DataFolder().Write(std::string(name), text); }

    /// Reads the text as a record and expects the record to be written as the same text.
    template <class T>
    T RoundTrip(std::string_view name, const std::string& text) {
        // The text is stored behind a UTF-8 byte order mark, so reading has to accept one, while
        // the comparison below is with the bare text.
        Write(name, "\xEF\xBB\xBF" + text);
        const T record = SaveSystem::TryLoadData<T>(name).value();
        // With the file gone, the text compared next can come from nowhere but the new save.
        EXPECT_TRUE(SaveSystem::DeleteFile(name));
        EXPECT_TRUE(SaveSystem::TrySaveData(record, name));
        EXPECT_EQ(TextOf(name), text);
        return record;
    }

    Testing::GameApp app;
};

TEST_F(SaveFiles, ProgressKeepsItsExactForm) {
    const auto progress = RoundTrip<LevelProgress>("LevelProgress.data", ProgressText);
    const auto& objects = *progress.LevelSaveDatas->at(0).LevelMidProgress->ObjectSaveDatas;
    // The casts are to references, so an object restored as the wrong class throws and fails the
    // test.
    EXPECT_EQ(dynamic_cast<EntitySaveData&>(*objects.at(3)).PositionData.SeatID, 8);
    EXPECT_EQ(dynamic_cast<GridObjectSaveData&>(*objects.at(5)).y, 2);
}

TEST_F(SaveFiles, SettingsAndAchievementsKeepTheirExactForms) {
    const auto settings = RoundTrip<SettingsSaveData>(
        "Settings.data",
        R"({"Audio":{"MasterVolume":0.1,"MusicVolume":0.25,"FXVolume":1.0,"GibberishVolume":0.7},"SavedLanguage":"ja",)"
        R"("Controls":{"CursorAssist":true,"CursorSpeed":900,"TapToHold":false,"RumbleEnabled":false,"ConfirmPopup":0,)"
        R"("ShowConfirmPopup":true},"Gameplay":{"ScoreMultiplayer":1.5,"ComplainChance":0.3}})");
    RoundTrip<Levels::GraphicsSaveData>(
        "GraphicSettings.save", R"({"VsyncEnabled":true,"FPSLimit":-1,"UnlimitedFPS":false,"PostProcessing":true})");
    RoundTrip<AchievementRecords>("Misc.data",
                                  R"([{"Key":"ACH_WINE","Completed":true,"Stat":null},)"
                                  R"({"Key":"ACH_COM_CITY_01","Completed":false,"Stat":{"Value":3,"MaxValue":8}}])");

    SettingsSaveData other = settings;
    // A change of 0.00005 in a volume is too small to count, and ShowConfirmPopup is left out of
    // the comparison. The further 0.2 does count.
    other.Audio->MusicVolume += 0.00005F;
    other.Controls->ShowConfirmPopup = false;
    EXPECT_FALSE(settings.IsDifferent(other));
    other.Audio->MusicVolume += 0.2F;
    EXPECT_TRUE(settings.IsDifferent(other));
}

TEST_F(SaveFiles, TextOfAnotherShapeFailsWithOneError) {
    const auto entries = [](const std::string& text) {
        return R"({"LevelSaveDatas":[{"LevelMidProgress":{"ObjectSaveDatas":{)" + text + "}}}]}";
    };
    // The cases cover cut-off text, wrong top-level shapes, numbers out of range, wrong member
    // types, bytes that are not UTF-8 and class names that do not fit the place. 4294967297 is
    // 2^32 + 1 and would turn into 1 if cut to 32 bits. The last case nests 200,000 arrays under
    // an unknown member, so even a skipped value must not exhaust the stack.
    const std::string cases[] = {"{",
                                 "[]",
                                 "7",
                                 R"({"Time":1e999})",
                                 R"({"Time":99999999999999999999})",
                                 R"({"LastCityPlayed":4294967297})",
                                 R"({"LastCityPlayed":"1"})",
                                 R"({"LastCityPlayed":null})",
                                 "{\"Tag\":\"\xC3\x28\"}",
                                 R"({"LevelSaveDatas":[null]})",
                                 R"({"VisitedCities":{"one":true}})",
                                 R"({"$type":"System.Process, System"})",
                                 entries(R"("1":null)"),
                                 entries(R"("1":{"$type":7})"),
                                 entries(R"("1":{"$type":"Levels.LevelState, Vellomoor"})"),
                                 R"({"Other":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"};
    for (const std::string& text : cases) {
        // Messages show 80 characters at most, because the last case is about 400,000 long.
        EXPECT_FALSE(SaveSystem::TryReadJson<LevelProgress>(text)) << text.substr(0, 80);
        EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("SaveSystem::TryReadJson: "))) << text.substr(0, 80);
    }
    // A null document gives no record either; it stands outside the table, whose loop demands an
    // error message.
    EXPECT_FALSE(SaveSystem::TryReadJson<LevelProgress>("null"));
}

TEST_F(SaveFiles, DamagedBytesReadAsARecordOrFailCleanly) {
    const std::vector<std::string> pieces{"", "null", "[", "{}", "\"", "-1e99", "\xFF", ",", "true", "9999999999"};
    for (int round = 0; round < 3000; ++round) {
        std::string text = ProgressText;
        const auto at = static_cast<std::size_t>(Engine::Random::Range(0, static_cast<int>(text.size())));
        text.replace(at, Engine::Random::Range(0, 8), Engine::Random::Pick(pieces));
        const bool read = SaveSystem::TryReadJson<LevelProgress>(text).has_value();
        // A record and an error exclude each other, and one of them must come out of every round.
        // Damage may still leave readable text, so either result is accepted; an exception or a
        // silent failure is not.
        ASSERT_EQ(read, app.TakeErrors().empty()) << text;
    }
}

TEST_F(SaveFiles, AFileThatCannotBeReadIsSetAsideBeforeItIsReplaced) {
    // Each save finds a damaged file and moves it aside under the next free number, counted per
    // file name, so Misc.data starts again at 1. The last save of LevelProgress.data replaces a
    // readable file and sets nothing aside, which leaves three warnings in all.
    for (const char* damaged : {"{first", "{second"}) {
        Write("LevelProgress.data", damaged);
        EXPECT_TRUE(SaveSystem::TrySaveData(LevelProgress(), "LevelProgress.data"));
    }
    Write("Misc.data", "[third");
    EXPECT_TRUE(SaveSystem::TrySaveData(AchievementRecords(), "Misc.data"));
    EXPECT_TRUE(SaveSystem::TrySaveData(LevelProgress(), "LevelProgress.data"));

    EXPECT_EQ(TextOf("LevelProgress.data.unreadable-1"), "{first");
    EXPECT_EQ(TextOf("LevelProgress.data.unreadable-2"), "{second");
    EXPECT_EQ(TextOf("Misc.data.unreadable-1"), "[third");
    EXPECT_EQ(app.TakeWarnings().size(), 3U);
}

TEST_F(SaveFiles, AFailedSaveAnswersFalseAndLeavesTheOldFile) {
    Write("LevelProgress.data", ProgressText);
    // A directory in the place of the temporary file makes the write fail before the real file is
    // touched, so the old progress must still be there, character for character.
    std::filesystem::create_directory(PathOf("LevelProgress.data.tmp"));
    EXPECT_FALSE(SaveSystem::TrySaveData(LevelProgress(), "LevelProgress.data"));
    EXPECT_THAT(app.TakeErrors(), ElementsAre(StartsWith("WriteAllText failed to save file")));
    EXPECT_EQ(TextOf("LevelProgress.data"), ProgressText);
}

}  // namespace
