/*
 * Passes an asset's gradient on to the particle system of the same object each time the asset
 * announces a new one. Creating the component only subscribes, so the particles keep their own
 * start colour until then.
 */
#include "game/Render/ApplyGradientAsset.h"

#include "engine/Core/Log.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "game/Render/ApplyColorAsset.h"

namespace Render {

using namespace Engine;

void ApplyGradientAsset::Describe(Fields& fields) {
    fields.Optional("colorAsset", _colorAsset);
}

void ApplyGradientAsset::UpdateColor(const ColorAsset& newColorAsset) {
    if (!_particle) return Log::Info("Unable to update gradient by ApplyGradientAsset in {0}", Owner().Name());
    _particle->SetStartColor(newColorAsset.Gradient());
}

void ApplyGradientAsset::OnCreate() {
    // Looked up before the asset is checked, so that UpdateColor also works on an object without
    // an asset of its own.
    _particle = Owner().GetComponent<ParticleSystem>();
    if (!_colorAsset) return Log::Warning(NoColorAsset, Owner().Name());
    _colorAsset->GradientChanged.Register(this, &ApplyGradientAsset::GradientChanged);
}

void ApplyGradientAsset::OnDestroy() {
    if (!_colorAsset) Log::Warning(NoColorAsset, Owner().Name());
}

void ApplyGradientAsset::GradientChanged() {
    UpdateColor(*_colorAsset);
}

}  // namespace Render
