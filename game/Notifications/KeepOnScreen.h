#pragma once

#include "engine/Core/Math.h"
#include "engine/Scene/Component.h"

namespace Notifications {

/// Nudges the body of a bubble back into its canvas when its speaker stands at the edge of the view.
class KeepOnScreen : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    void OnCreate() override;
    void OnLateUpdate() override;

private:
    Engine::Vector2 _margin{16, 16};  ///< In the canvas's units.
    Engine::Vector2 _restingPlace;
};

}  // namespace Notifications
