#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

#include "engine/Core/Signal.h"

namespace Engine {

/// A call that the Galaxy client could not carry out.
class GalaxyError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class GalaxyFailure { Undefined, ServiceUnavailable, NotSignedIn, ConnectionFailure };

std::string_view NameOf(GalaxyFailure reason);

/// The calls that the game makes on GOG Galaxy. Any of them may throw `GalaxyError`; answers arrive through the
/// signals, from a later `ProcessData`.
class GalaxyClient {
public:
    virtual ~GalaxyClient() = default;

    virtual void Initialize(const std::string& clientId, const std::string& clientSecret) = 0;
    virtual void ProcessData() = 0;
    virtual void Shutdown(bool unload) = 0;

    virtual void SignInGalaxy() = 0;
    virtual std::string UserId() const = 0;
    virtual std::string CurrentGameLanguage() const = 0;

    virtual void RequestUserStatsAndAchievements() = 0;
    virtual bool IsAchievementUnlocked(const std::string& key) const = 0;
    virtual void SetAchievement(const std::string& key) = 0;
    virtual void StoreStatsAndAchievements() = 0;
    virtual void ResetStatsAndAchievements() = 0;

    Signal<> AuthSucceeded;
    Signal<GalaxyFailure> AuthFailed;
    Signal<> AuthLost;
    Signal<> StatsRetrieved;
    Signal<GalaxyFailure> StatsFailed;
};

/// The client of a build without the store: it cannot be initialised.
class UnavailableGalaxyClient final : public GalaxyClient {
public:
    void Initialize(const std::string&, const std::string&) override { Refuse(); }
    void ProcessData() override {}
    void Shutdown(bool) override {}

    void SignInGalaxy() override { Refuse(); }
    std::string UserId() const override { Refuse(); }
    std::string CurrentGameLanguage() const override { Refuse(); }

    void RequestUserStatsAndAchievements() override { Refuse(); }
    bool IsAchievementUnlocked(const std::string&) const override { Refuse(); }
    void SetAchievement(const std::string&) override { Refuse(); }
    void StoreStatsAndAchievements() override { Refuse(); }
    void ResetStatsAndAchievements() override { Refuse(); }

private:
    [[noreturn]] static void Refuse();
};

}  // namespace Engine
