/*
 * Brings up the Galaxy client, signs the user in and starts achievements once the sign-in is
 * answered. The answer travels from the client to AuthenticationListener, which calls
 * StartAchievements on the current platform. Until then the achievement service is empty, although
 * Initialized() is true from construction on.
 */
#include "game/Platforms/GOG/GOGPlatform.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Scene/World.h"
#include "game/Platforms/GOG/GOGAchievements.h"
#include "game/Platforms/GOG/GogGalaxyManager.h"

namespace Platforms::GOG {
namespace {

// clang-format off
constexpr std::pair<std::string_view, const char*> LanguageCodes[] = {
    {"english", "en"}, {"schinese", "zh-cn"}, {"tchinese", "zh-tw"}, {"koreana", "ko"}, {"japanese", "ja"},
    {"french", "fr"}, {"german", "de"}, {"italian", "it"}, {"spanish", "es"}, {"latam", "es"}, {"brazilian", "pt-br"},
    {"portuguese", "pt"}, {"russian", "ru"}, {"polish", "pl"}, {"czech", "cs"}, {"dutch", "nl"}, {"danish", "da"},
    {"finnish", "fi"}, {"swedish", "sv"}, {"norwegian", "no"}, {"hungarian", "hu"}, {"romanian", "ro"},
    {"bulgarian", "bg"}, {"ukrainian", "uk"}, {"turkish", "tr"}, {"thai", "th"}, {"vietnamese", "vi"},
    {"indonesian", "id"}, {"greek", "el"}, {"arabic", "ar"}, {"catalan", "ca"},
};
// clang-format on

}  // namespace

// The order matters: the manager starts the client that SignIn depends on, and the listeners must
// be registered before a sign-in can be answered.
void GOGPlatform::InitializeAchievementService() {
    Engine::Global<Engine::World>().Create("GOGManager").AddComponent<GogGalaxyManager>();
    authListener.emplace();
    StatsAndAchievementsStoreListener.emplace();
    SignIn();
}

void GOGPlatform::SignIn() {
    // With no running client nothing is asked, so no answer comes to start the achievements.
    if (!GogGalaxyManager::IsInitialized()) return;
    try {
        Engine::Log::Info("Signing user in using Galaxy client...");
        GogGalaxyManager::Client().SignInGalaxy();
    } catch (const Engine::GalaxyError& error) {
        Engine::Log::Warning("SignInGalaxy failed for reason {0}", error.what());
    }
}

void GOGPlatform::StartAchievements() {
    auto achievements = std::make_unique<GOGAchievements>();
    // A request that was never sent gets no answer from the store, so the failure is reported by
    // hand and StatsAndAchievementsRetrieved still fires.
    if (!achievements->GOGRetrieved()) StatsAndAchievementsStoreListener->OnFailure(Engine::GalaxyFailure::Undefined);
    _achievementsBase = std::move(achievements);
}

std::string GOGPlatform::GetPlatformLanguage() const {
    if (GogGalaxyManager::IsInitialized()) {
        const std::string language = GogGalaxyManager::Client().CurrentGameLanguage();
        for (const auto& [name, code] : LanguageCodes) {
            // Galaxy's language names are matched exactly: "latam" gives "es", while an unlisted
            // name such as "hebrew" falls through to the system language.
            if (name == language) return code;
        }
    }
    return BasePlatform::GetPlatformLanguage();
}

}  // namespace Platforms::GOG
