/*
 * Fills the dropdowns for frame rate, resolution and screen mode, and applies a choice to the
 * Screen at once. In each class BuildOptions makes the texts, CurrentEntry finds the index of the
 * live value and Choose turns an index back into a value, so texts and values must keep the same
 * order. A new resolution is announced through ResolutionTrigger once the screen has that size,
 * and all three dropdowns refresh on the signal. What OnEnable registers, OnDisable takes back.
 */
#include "game/Settings/VideoDropdowns.h"

#include "engine/Core/Format.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"
#include "engine/Widgets/Dropdown.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Settings/ResolutionTrigger.h"

namespace Settings {
namespace {

namespace Screen = Engine::Screen;
using Engine::FullScreenMode;
using Engine::Vector2Int;
using Services::Localization::LocalizationUtility;

// Must match the order of the texts in ScreenModeDropdown::BuildOptions, and the Borderless index
// in GetCurrentValue.
constexpr std::array ScreenModes{FullScreenMode::ExclusiveFullScreen, FullScreenMode::FullScreenWindow,
                                 FullScreenMode::Windowed};

// Gives the position of the first match, or `otherwise` if there is none: Windowed in ScreenModes
// gives 2.
template <class List, class Value>
int IndexOf(const List& list, const Value& value, int otherwise) {
    const auto found = std::find(list.begin(), list.end(), value);
    return found == list.end() ? otherwise : static_cast<int>(found - list.begin());
}

Vector2Int ScreenSize() {
    return {Screen::Width(), Screen::Height()};
}

}  // namespace

void FPSDropdown::Describe(Engine::Fields& fields) {
    BaseDropdown::Describe(fields);
    fields.Required("selectableOnMobile", _selectableOnMobile);
}

// The texts are kept in a field because CurrentEntry searches them, and cleared first so that a
// rebuild does not double them.
std::vector<std::string> FPSDropdown::BuildOptions() {
    _options.clear();
    for (const int framerate : _framerateOptions) _options.push_back(std::to_string(framerate));
    return _options;
}

int FPSDropdown::CurrentEntry() {
    // Compares as text: a limit of 60 finds index 3, while one that is not offered, such as 90,
    // gives -1.
    return IndexOf(_options, std::to_string(Screen::TargetFrameRate()), -1);
}

void FPSDropdown::Choose(int index) {
    // V-sync ties frames to the display's refresh, so with it on a 60 Hz display could not reach a
    // limit of 144.
    Screen::SetVSyncCount(0);
    // An index outside the list, -1 included, makes at() throw instead of reading past the end.
    Screen::SetTargetFrameRate(_framerateOptions.at(static_cast<std::size_t>(index)));
}

void FPSDropdown::OnEnable() {
    BaseDropdown::OnEnable();
    // The navigation is a copy, so it has to be set back; its other directions are kept.
    Engine::Navigation navigation = _dropdown->GetNavigation();
    navigation.up = _selectableOnMobile;
    _dropdown->SetNavigation(navigation);
    // Restoring the defaults ends with this signal, and changes the limit too.
    ResolutionTrigger::ResolutionChanged().Register(this, &FPSDropdown::Reselect);
}

void FPSDropdown::OnDisable() {
    BaseDropdown::OnDisable();
    ResolutionTrigger::ResolutionChanged().UnRegister(this);
}

std::vector<std::string> ResolutionDropdown::BuildOptions() {
    _resolutionOptions.clear();
    std::vector<std::string> options;
    for (const Vector2Int size : Screen::Resolutions()) {
        // A size that is listed more than once gets one entry. Both lists grow together, so an
        // index means the same in each.
        if (std::ranges::count(_resolutionOptions, size) > 0) continue;
        _resolutionOptions.push_back(size);
        options.push_back(Engine::Format("{0}x{1}", size.x, size.y));
    }
    return options;
}

int ResolutionDropdown::CurrentEntry() {
    // A size that is not in the list, as a freely resized window may have, shows as the first
    // entry.
    return IndexOf(_resolutionOptions, ScreenSize(), 0);
}

void ResolutionDropdown::Choose(int index) {
    const Vector2Int size = _resolutionOptions.at(static_cast<std::size_t>(index));
    Screen::SetResolution(size, Screen::Mode());
    StartRoutine(AnnounceOnceSized(size));
}

void ResolutionDropdown::OnEnable() {
    BaseDropdown::OnEnable();
    ResolutionTrigger::ResolutionChanged().Register(this, &ResolutionDropdown::RebuildOnceSettled);
    // Covers size changes that did not come from this dropdown.
    Screen::Resized().Register(this, &ResolutionDropdown::RebuildOnceSettled);
}

void ResolutionDropdown::OnDisable() {
    BaseDropdown::OnDisable();
    Screen::Resized().UnRegister(this);
    ResolutionTrigger::ResolutionChanged().UnRegister(this);
}

Engine::Routine ResolutionDropdown::AnnounceOnceSized(Vector2Int size) {
    // The new size may arrive later than the call that asked for it. Waiting until width and
    // height both match lets listeners read the new values.
    co_await Engine::Until([size] { return ScreenSize() == size; });
    ResolutionTrigger::TriggerResolutionChangedAll();
}

int ScreenModeDropdown::GetCurrentValue() {
    // A maximized window counts as borderless.
    constexpr int Borderless = 1;
    return IndexOf(ScreenModes, Screen::Mode(), Borderless);
}

void ScreenModeDropdown::SetFullScreenMode(FullScreenMode mode) {
    // Choosing the mode already in use does not trigger a switch.
    if (Screen::Mode() != mode) Screen::SetMode(mode);
}

std::vector<std::string> ScreenModeDropdown::BuildOptions() {
    return {LocalizationUtility::GetValue("Settings.Fullscreen"), LocalizationUtility::GetValue("Settings.Borderless"),
            LocalizationUtility::GetValue("Settings.Windowed")};
}

void ScreenModeDropdown::Choose(int index) {
    SetFullScreenMode(ScreenModes.at(static_cast<std::size_t>(index)));
}

void ScreenModeDropdown::OnEnable() {
    BaseDropdown::OnEnable();
    // These entries are translated words, so a new language needs a rebuild; the other two
    // dropdowns show only numbers.
    LocalizationUtility::LanguageChanged().Register(this, &ScreenModeDropdown::Rebuild);
    ResolutionTrigger::ResolutionChanged().Register(this, &ScreenModeDropdown::RebuildOnceSettled);
}

void ScreenModeDropdown::OnDisable() {
    BaseDropdown::OnDisable();
    LocalizationUtility::LanguageChanged().UnRegister(this);
    ResolutionTrigger::ResolutionChanged().UnRegister(this);
}

}  // namespace Settings
