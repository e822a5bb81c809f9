/*
 * Merges the local achievement records with those of Google Play and translates between the game's
 * keys and the service's identifiers. Initialize reads the local records and asks for the
 * service's list; AchievementsLoaded then copies completions in both directions and fires
 * Initialized. While signed out the signal fires at once, so listeners must register before
 * calling Initialize.
 */
#include "game/Platforms/GooglePlay/GooglePlayAchievements.h"

#include <algorithm>
#include <array>

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "game/Platforms/BuildSettings.h"
#include "game/Platforms/GooglePlay/GooglePlayLoginService.h"

namespace Platforms::MobilePlatforms::GooglePlay {
namespace {

constexpr double FullProgress = 100.0;

// clang-format off
constexpr std::array<std::string_view, 26> Keys{
    "ACH_MEET_KODA", "ACH_MEET_DREW", "ACH_MEET_LUCA", "ACH_MEET_ALEXIS", "ACH_MEET_VAL", "ACH_MEET_NAT",
    "ACH_ALLPERFECT", "ACH_WINE", "ACH_SANDCASTLE", "ACH_TRASH", "ACH_TOUCH_INT", "ACH_DUCK", "ACH_DRAWER",
    "ACH_MUSIC_BAD", "ACH_BALL", "ACH_WAKE_UP",
    "ACH_COM_CITY_01", "ACH_COM_CITY_02", "ACH_COM_CITY_03", "ACH_COM_CITY_04", "ACH_COM_CITY_05",
    "ACH_SPECIAL_CITY_01", "ACH_SPECIAL_CITY_02", "ACH_SPECIAL_CITY_03", "ACH_SPECIAL_CITY_04", "ACH_SPECIAL_CITY_05",
};
// clang-format on

}  // namespace

std::string GooglePlayAchievements::AchievementIDToPlatformID(std::string_view key) {
    if (std::ranges::find(Keys, key) == Keys.end()) return "";
    // The leading comma lets the first pair match the same ",KEY=" label as the others, and keeps
    // a key from matching the tail of a longer one.
    const std::string table = "," + Engine::Global<BuildSettings>().playAchievementIds;
    const std::string label = Engine::Format(",{0}=", key);
    const std::size_t row = table.find(label);
    if (row == std::string::npos) return "";
    const std::size_t start = row + label.size();
    // With "ACH_WINE=a1,ACH_BALL=b2", ACH_WINE is found at 0, its value starts at 10 and the next
    // comma is at 12, giving "a1". For the last pair no comma is found; the count becomes huge and
    // substr stops at the end, giving "b2".
    return table.substr(start, table.find(',', start) - start);
}

std::string GooglePlayAchievements::PlatformIDToAchievementID(std::string_view platformId) {
    const auto key = std::ranges::find(Keys, platformId, &AchievementIDToPlatformID);
    // A key without an identifier translates to "", so an empty platformId would match the first
    // such key; the test rules that out.
    return platformId.empty() || key == Keys.end() ? "" : std::string(*key);
}

void GooglePlayAchievements::Initialize() {
    // The base version is named because the override returns _achievementDatas itself, which is
    // still unfilled here.
    _achievementDatas = AchievementsBase::GetCurrentAchievements();
    if (!GooglePlayLoginService::IsLoggedIn()) return Initialized.Fire();
    GooglePlayLoginService::Client().LoadAchievements(
        std::bind_front(&GooglePlayAchievements::AchievementsLoaded, this));
}

void GooglePlayAchievements::UnlockAchievement(const std::string& platformKey) {
    GooglePlayLoginService::Client().ReportProgress(AchievementIDToPlatformID(platformKey), FullProgress,
                                                    &AchievementReported);
}

// If ACH_WINE is complete only locally and ACH_BALL only on the service, the first step marks
// ACH_BALL here and the second reports ACH_WINE. ACH_BALL is not sent back, since the service
// already has it as completed.
void GooglePlayAchievements::AchievementsLoaded(const StoreAchievements& achievements) {
    Engine::Log::Info("[AchievementService] achievements loaded {0}", achievements.size());
    TakeCompletionsFrom(achievements);
    ReportCompletionsMissingFrom(achievements);
    Initialized.Fire();
}

void GooglePlayAchievements::TakeCompletionsFrom(const StoreAchievements& achievements) {
    for (const auto& [id, completed] : achievements) {
        if (!completed) continue;
        const auto local =
            std::ranges::find(_achievementDatas, PlatformIDToAchievementID(id), &NoPlatform::AchievementData::Key);
        // Only the records in memory change here. Local completions are never taken back, even if
        // the service lacks them.
        if (local != _achievementDatas.end()) local->Completed = true;
    }
}

void GooglePlayAchievements::ReportCompletionsMissingFrom(const StoreAchievements& achievements) {
    for (const auto& local : _achievementDatas) {
        if (!local.Completed) continue;
        const auto remote =
            std::ranges::find(achievements, AchievementIDToPlatformID(local.Key), &Engine::StoreAchievement::Id);
        // An achievement absent from the service's list counts as not completed and is reported
        // too.
        if (remote == achievements.end() || !remote->Completed) UnlockAchievement(local.Key);
    }
}

}  // namespace Platforms::MobilePlatforms::GooglePlay
