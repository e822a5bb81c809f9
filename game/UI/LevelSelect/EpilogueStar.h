#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Image;
}

namespace UI::LevelSelect {

/// A small star on an epilogue's card, lit once its main level is perfected.
class EpilogueStar : public Engine::Component {
public:
    void SetPerfect(bool perfect);
    /// Lights it with a bounce.
    void Perfect();
    void Describe(Engine::Fields& fields) override;

private:
    Engine::Ref<Engine::Image> _alphaImage;
    float _perfectScale = 0.4F;
    float _notPerfectScale = 0.3F;
    float _perfectAlpha = 1;
    float _notPerfectAlpha = 0.2F;
    float _duration = 0.5F;
};

}  // namespace UI::LevelSelect
