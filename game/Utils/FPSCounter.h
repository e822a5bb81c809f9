#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class UIText;
}

namespace Utils {

/// For developers: shows the frame rate, sampled ten times a second.
class FPSCounter : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnStart() override { StartRoutine(Sample()); }

    Engine::Routine Sample();

    Engine::Ref<Engine::UIText> _text;
};

}  // namespace Utils
