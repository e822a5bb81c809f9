/*
 * Fades the palette to the colours of a chosen city. Both public setters look the city up and hand
 * it to SetColorCity, which replaces the list of overrides and starts Fade; that routine changes
 * the shared colour assets, whose signals do the repainting. One instance lives across scenes and
 * resets the assets of its current list when destroyed.
 */
#include "game/Render/OverrideColorAssetLevelMenu.h"

#include "engine/Core/Global.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "game/Levels/CityData.h"
#include "game/Levels/LevelConfiguration.h"

namespace Render {

using namespace Engine;

namespace {

struct Shared {
    Ref<OverrideColorAssetLevelMenu> _instance;
};

}  // namespace

Ref<OverrideColorAssetLevelMenu> OverrideColorAssetLevelMenu::GetInstance() {
    return Global<Shared>()._instance;
}

void OverrideColorAssetLevelMenu::Describe(Fields& fields) {
    fields.Required("levelConfiguration", _levelConfiguration);
    fields.Optional("time", _time);
}

void OverrideColorAssetLevelMenu::SetColorCityById(int cityId) {
    SetColorCity(_levelConfiguration->CurrentConfiguration().GetCityData(cityId));
}

void OverrideColorAssetLevelMenu::SetColorCityByIndex(int cityIndex) {
    SetColorCity(_levelConfiguration->CurrentConfiguration().GetCityDataByIndex(cityIndex));
}

void OverrideColorAssetLevelMenu::OnCreate() {
    // A newcomer has no overrides yet, so its own OnDestroy resets nothing.
    if (GetInstance()) return Owner().Destroy();
    Global<Shared>()._instance = this;
    World::KeepAcrossScenes(Owner());
}

void OverrideColorAssetLevelMenu::OnDestroy() {
    for (const OverrideColorAsset& entry : _overrideColorAssets) entry.MainColor->ResetColor();
}

void OverrideColorAssetLevelMenu::SetColorCity(Ref<Levels::CityData> city) {
    // An unknown city leaves a running fade alone.
    if (!city) return;
    // The old fade must end before the list is replaced, as it indexes the list by the size of its
    // own startColors.
    StopAllRoutines();
    _overrideColorAssets = city->OverrideColors();
    StartRoutine(Fade());
}

Routine OverrideColorAssetLevelMenu::Fade() {
    std::vector<Color> startColors;
    // Starting from the present colours lets a fade that cuts off another go on without a jump.
    for (const OverrideColorAsset& entry : _overrideColorAssets) startColors.push_back(entry.MainColor->Color());

    // A _time of 0 skips the loop, and with it the division, and goes straight to the final
    // colours.
    for (float elapsed = 0; elapsed <= _time && _time > 0; elapsed += Time::Delta()) {
        for (std::size_t i = 0; i < startColors.size(); ++i) {
            const OverrideColorAsset& entry = _overrideColorAssets[i];
            entry.MainColor->ChangeColor(Lerp(startColors[i], entry.NewColor->Color(), elapsed / _time));
        }
        co_await NextFrame{};
    }
    for (const OverrideColorAsset& entry : _overrideColorAssets) {
        // The loop rarely ends exactly on _time: with 1 second and frames of 0.3 its last step is
        // at 0.9. The gradient is not faded and changes only here.
        entry.MainColor->ChangeColor(entry.NewColor->Color());
        entry.MainColor->ChangeGradient(entry.NewColor->Gradient());
    }
}

}  // namespace Render
