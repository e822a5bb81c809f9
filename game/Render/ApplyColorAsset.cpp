/*
 * Keeps one target on its object in the colour of an asset. OnCreate looks for the target and
 * subscribes to the asset, and from then on enabling, a change of the asset or a switch to another
 * one repaints it. _wasEverEnabled records that the subscription was made, which SwitchColorAsset
 * must know before it takes one back.
 */
#include "game/Render/ApplyColorAsset.h"

#include "engine/Core/Log.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/TextLabel.h"
#include "engine/Widgets/Image.h"
#include "engine/Widgets/UIText.h"

namespace Render {

using namespace Engine;

void ApplyColorAsset::Describe(Fields& fields) {
    fields.Optional("colorAsset", _colorAsset);
    fields.Optional("keepAlpha", _keepAlpha);
}

void ApplyColorAsset::SwitchColorAsset(Ref<Render::ColorAsset> colorAsset) {
    if (_colorAsset && _wasEverEnabled) _colorAsset->ColorChanged.UnRegister(this);
    _colorAsset = colorAsset;
    // Switching to no asset ends the following and leaves the last colour in place.
    if (!_colorAsset || !_wasEverEnabled) return;
    _colorAsset->ColorChanged.Register(this, &ApplyColorAsset::ColorChanged);
    UpdateColor(*_colorAsset);
}

void ApplyColorAsset::UpdateColor(const Render::ColorAsset& newColorAsset) {
    const auto recolor = [&](auto& target) { target.SetColor(GetColor(newColorAsset, target.GetColor())); };
    if (_spriteRenderer) {
        recolor(*_spriteRenderer);
    } else if (_image) {
        recolor(*_image);
    } else if (_worldText) {
        recolor(*_worldText);
    } else if (_uiText) {
        recolor(*_uiText);
    } else if (_particle) {
        // Particles take the whole gradient, so _keepAlpha has no effect on them.
        _particle->SetStartColor(newColorAsset.Gradient());
    } else {
        Log::Info("Unable to update color by ApplyColorAsset in {0}", Owner().Name());
    }
}

Color ApplyColorAsset::GetColor(const Render::ColorAsset& newColorAsset, Color oldColor) const {
    // An opaque asset on a sprite with alpha 0.4 leaves it at 0.4 when _keepAlpha is set, and
    // makes it 1 otherwise.
    return _keepAlpha ? newColorAsset.Color().WithAlpha(oldColor.a) : newColorAsset.Color();
}

void ApplyColorAsset::OnCreate() {
    FindTarget();
    if (!_colorAsset) return Log::Warning(NoColorAsset, Owner().Name());
    _colorAsset->ColorChanged.Register(this, &ApplyColorAsset::ColorChanged);
    _wasEverEnabled = true;
}

void ApplyColorAsset::OnEnable() {
    if (!_colorAsset) return Log::Info(NoColorAsset, Owner().Name());
    // Subscribing paints nothing, so the first colour comes from here, as does one put back by
    // ResetColor, which fires no signal.
    UpdateColor(*_colorAsset);
}

void ApplyColorAsset::OnDestroy() {
    if (!_colorAsset) Log::Warning(NoColorAsset, Owner().Name());
}

void ApplyColorAsset::FindTarget() {
    const auto find = [this]<class T>(Ref<T>& target) { return static_cast<bool>(target = Owner().GetComponent<T>()); };
    // Stops at the first hit, so at most one target is set and the order of the tests in
    // UpdateColor does not matter.
    if (find(_spriteRenderer) || find(_image) || find(_uiText) || find(_particle)) return;
    find(_worldText);
}

// Can ignore the colour that the signal carries, as the asset stores it before firing.
void ApplyColorAsset::ColorChanged() {
    UpdateColor(*_colorAsset);
}

}  // namespace Render
