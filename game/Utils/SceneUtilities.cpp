/*
 * Holds small scene components that share no state and work from their own lifecycle calls. One
 * feeds a shader every frame, two do their work once on creation, and one logs. The last two only
 * describe their fields.
 */
#include "game/Utils/SceneUtilities.h"

#include "engine/Core/Log.h"
#include "engine/Core/Time.h"
#include "engine/Graphics/Material.h"
#include "engine/Input/InputAction.h"
#include "engine/Motion/Tweens.h"
#include "engine/Scene/Fields.h"
#include "game/Utils/Locators.h"

namespace Utils {

void UnscaledTimeShaderMaterial::Describe(Engine::Fields& fields) {
    fields.Required("material", _material);
}

void UnscaledTimeShaderMaterial::OnUpdate() {
    // Written every frame, since the material keeps only the last value it was given.
    _material->SetFloat(UnscaledTime, static_cast<float>(Engine::Time::UnscaledNow()));
}

void DataAssetReference::Describe(Engine::Fields& fields) {
    fields.Optional("dataAssets", _dataAssets);
    fields.Required("isDialogOpen", _isDialogOpen);
    fields.Required("canShowComplains", _canShowComplains);
}

// Done on creation and not on a later update, so the flags are reset before this component's first
// frame.
void DataAssetReference::OnCreate() {
    _isDialogOpen->Reset();
    _canShowComplains->Reset();
}

void TweenCapacityConfig::Describe(Engine::Fields& fields) {
    fields.Optional("maxTweens", _maxTweens);
    fields.Optional("maxSequences", _maxSequences);
}

void TweenCapacityConfig::OnCreate() {
    // Both limits go in one call, 500 and 312 unless the fields change them.
    Engine::Tweens::SetCapacity(_maxTweens, _maxSequences);
}

void TestEnable::OnEnable() {
    Engine::Log::Info("ENABLED");
}

void TestEnable::OnDisable() {
    Engine::Log::Info("DISABLED");
}

void ScreenshotTool::Describe(Engine::Fields& fields) {
    fields.Optional("takeScreenShot", _takeScreenShot);
    fields.Optional("camera", _camera);
}

void HideOnCommand::Describe(Engine::Fields& fields) {
    fields.Optional("inputActionReference", _inputActionReference);
}

}  // namespace Utils
