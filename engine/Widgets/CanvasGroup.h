#pragma once

#include "engine/Scene/Component.h"

namespace Engine {

/// Fades its object and everything below it as one.
class CanvasGroup : public Component {
public:
    void Describe(Fields& fields) override;

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = alpha; }

private:
    float _alpha = 1;
};

}  // namespace Engine
