/*
 * Keeps a camera's post-processing flag and its choice of renderer in step with a shared boolean
 * variable. The variable is read at start, and again whenever it reports a change.
 */
#include "game/CameraUtils/CameraDisablePostProcessingOnBuilds.h"

#include "engine/Graphics/Camera.h"
#include "engine/Scene/Fields.h"
#include "game/Events/Variables.h"

namespace CameraUtils {
namespace {

constexpr int PostProcessingRenderer = 0;
constexpr int PlainRenderer = 1;

}  // namespace

void CameraDisablePostProcessingOnBuilds::Describe(Engine::Fields& fields) {
    fields.Required("camera", _camera);
    fields.Required("postProcessingEnabled", _postProcessingEnabled);
}

void CameraDisablePostProcessingOnBuilds::OnStart() {
    // Only a setting that is off is applied at start; when it is on, the camera keeps what it was
    // set up with until the first change.
    if (!_postProcessingEnabled->Value()) PostProcessingChanged();
    _postProcessingEnabled->ValueChanged()->Register(this, &CameraDisablePostProcessingOnBuilds::PostProcessingChanged);
}

void CameraDisablePostProcessingOnBuilds::PostProcessingChanged() {
    const bool enabled = _postProcessingEnabled->Value();
    _camera->SetRenderPostProcessing(enabled);
    _camera->SetRendererIndex(enabled ? PostProcessingRenderer : PlainRenderer);
}

}  // namespace CameraUtils
