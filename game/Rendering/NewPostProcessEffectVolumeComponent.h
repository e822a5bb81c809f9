#pragma once

#include "engine/Graphics/Volume.h"
#include "engine/Scene/Fields.h"

namespace Rendering {

/// The volume override "NewPostProcessEffect": how strongly the full-screen effect shows.
class NewPostProcessEffectVolumeComponent : public Engine::VolumeComponent {
public:
    Engine::ClampedFloatParameter intensity{1, 0, 1};

    void Describe(Engine::Fields& fields) override { fields.Optional("intensity", intensity); }
    bool IsActive() const override { return intensity.Value() > 0; }
};

}  // namespace Rendering
