#pragma once

#include <memory>
#include <string>

#include "engine/Core/Signal.h"
#include "engine/System/SystemLanguage.h"
#include "game/Platforms/AchievementsBase.h"

namespace Platforms::NoPlatform {

/// What the game asks of the device and its store, answered as on a desktop without one.
class BasePlatform : public Engine::Object {
public:
    bool Initialized() const { return _initialized; }
    /// None while a store has yet to answer the sign-in.
    Engine::Ref<AchievementsBase> GetAchievementService() const { return _achievementsBase.get(); }

    /// The second half of construction, in which each store begins its own start-up.
    virtual void InitializeAchievementService();
    virtual std::string GetPlatformLanguage() const;
    virtual bool GetDefaultTapToHold() const { return true; }
    virtual bool GetDefaultVsync() const { return true; }
    virtual bool GetDefaultPostProcessing() const { return true; }
    virtual int GetDefaultFPSLimit() const { return NoFPSLimit; }

    /// "en" for a language that has no code of its own.
    static std::string GetIsoCode(Engine::SystemLanguage language);
    static std::string ResolvePortuguese();

    Engine::Signal<> HasInitialized;

protected:
    void FinishInitializion();

    std::unique_ptr<AchievementsBase> _achievementsBase;
    bool _initialized = true;

private:
    static constexpr int NoFPSLimit = -1;
};

}  // namespace Platforms::NoPlatform

namespace Platforms::MobilePlatforms {

/// A phone without a store: its defaults spare the battery.
class BaseMobilePlatform : public NoPlatform::BasePlatform {
public:
    void InitializeAchievementService() override;
    bool GetDefaultTapToHold() const override { return false; }
    bool GetDefaultVsync() const override { return false; }
    bool GetDefaultPostProcessing() const override { return false; }
    int GetDefaultFPSLimit() const override { return MobileFPSLimit; }

private:
    static constexpr int MobileFPSLimit = 30;
};

}  // namespace Platforms::MobilePlatforms
