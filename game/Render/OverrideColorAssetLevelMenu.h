#pragma once

#include <vector>

#include "engine/Scene/Component.h"
#include "game/Render/ColorAsset.h"

namespace Levels {
class CityData;
class CurrentLevelConfiguration;
}  // namespace Levels

namespace Render {

/// Fades the palette to a town's colours. The first one outlives its scene; later ones remove themselves.
class OverrideColorAssetLevelMenu : public Engine::Component {
public:
    static Engine::Ref<OverrideColorAssetLevelMenu> GetInstance();

    void Describe(Engine::Fields& fields) override;

    /// A town that does not exist changes nothing.
    void SetColorCityById(int cityId);
    void SetColorCityByIndex(int cityIndex);

private:
    void OnCreate() override;
    void OnDestroy() override;

    void SetColorCity(Engine::Ref<Levels::CityData> city);
    Engine::Routine Fade();

    Engine::Ref<Levels::CurrentLevelConfiguration> _levelConfiguration;
    float _time = 0.5F;
    std::vector<OverrideColorAsset> _overrideColorAssets;
};

}  // namespace Render
