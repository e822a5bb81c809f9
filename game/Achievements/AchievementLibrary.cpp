#include "game/Achievements/AchievementLibrary.h"

#include "engine/Scene/Fields.h"
#include "game/Platforms/AchievementsBase.h"
#include "game/Platforms/PlatformHolder.h"

namespace Achievements {

void AchievementLibrary::Describe(Engine::Fields& fields) {
    fields.Required("achievements", _achievements);
}

void AchievementLibrary::LoadAchievements() {
    _achievementsBase = Platforms::PlatformHolder::Current().GetAchievementService();
    if (!HasAchievements()) return;
    for (const auto& record : _achievementsBase->GetCurrentAchievements()) Restore(record);
    for (const auto& achievement : _achievements) {
        achievement->AchievementUpdated.Register(this, &AchievementLibrary::UpdateAchievements);
        achievement->Initialize(false, std::nullopt);
    }
}

void AchievementLibrary::LoadDemoAchievements() {
    _achievementsBase = Platforms::PlatformHolder::Current().GetAchievementService();
    // Asking is what lets a store catch up with the demo's achievements; the records themselves are not applied.
    if (HasAchievements()) _achievementsBase->GetCurrentDemoAchievements();
}

void AchievementLibrary::SaveCurrentAchievements() {
    if (_achievementsBase) _achievementsBase->SaveCurrentAchievements(_achievements);
}

void AchievementLibrary::ClearAllAchievements() {
    if (_achievementsBase) _achievementsBase->ClearAllAchievements();
}

bool AchievementLibrary::HasAchievements() const {
    // A store that is still signing in has no service yet.
    return _achievementsBase && _achievementsBase->HasAchievements();
}

void AchievementLibrary::Restore(const Platforms::NoPlatform::AchievementData& record) {
    const auto found = std::ranges::find(_achievements, record.Key, &AchievementConfig::Key);
    if (found != _achievements.end()) (*found)->Initialize(record.Completed, record.Stat);
}

void AchievementLibrary::UpdateAchievements(AchievementConfig& config) {
    // A store that signs in again replaces its service.
    if (!_achievementsBase) _achievementsBase = Platforms::PlatformHolder::Current().GetAchievementService();
    if (!HasAchievements()) return;
    _achievementsBase->UnlockAchievement(config.Key());
    SaveCurrentAchievements();
}

}  // namespace Achievements
