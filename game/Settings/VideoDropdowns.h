#pragma once

#include <array>

#include "engine/System/Window.h"
#include "game/Settings/BaseDropdown.h"

namespace Engine {
class Selectable;
}

namespace Settings {

/// The frame-rate limit. Choosing one switches v-sync off.
class FPSDropdown : public BaseDropdown {
public:
    void Describe(Engine::Fields& fields) override;

private:
    static constexpr std::array _framerateOptions{144, 120, 72, 60, 48, 30};

    std::vector<std::string> BuildOptions() override;
    int CurrentEntry() override;
    void Choose(int index) override;
    void OnEnable() override;
    void OnDisable() override;

    /// Where the focus goes upwards, past any settings that are hidden.
    Engine::Ref<Engine::Selectable> _selectableOnMobile;
    std::vector<std::string> _options;
};

/// The sizes that the display offers.
class ResolutionDropdown : public BaseDropdown {
private:
    std::vector<std::string> BuildOptions() override;
    int CurrentEntry() override;
    void Choose(int index) override;
    void OnEnable() override;
    void OnDisable() override;

    static Engine::Routine AnnounceOnceSized(Engine::Vector2Int size);

    std::vector<Engine::Vector2Int> _resolutionOptions;
};

/// Full screen, borderless or in a window.
class ScreenModeDropdown : public BaseDropdown {
public:
    static int GetCurrentValue();
    static void SetFullScreenMode(Engine::FullScreenMode mode);

private:
    std::vector<std::string> BuildOptions() override;
    int CurrentEntry() override { return GetCurrentValue(); }
    void Choose(int index) override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Settings
