#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Camera;
}
namespace Events {
class BoolVariable;
}

namespace CameraUtils {

/// Switches a camera between its first renderer and its plain second one, as the post-processing setting says.
class CameraDisablePostProcessingOnBuilds : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override;

    void PostProcessingChanged();

    Engine::Ref<Engine::Camera> _camera;
    Engine::Ref<Events::BoolVariable> _postProcessingEnabled;
};

}  // namespace CameraUtils
