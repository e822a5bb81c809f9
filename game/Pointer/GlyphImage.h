#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class Image;
class InputAction;
}  // namespace Engine

namespace UI::Input {

class GlyphRepository;

/// Shows the gamepad button that works an action, and hides its object while the player uses anything else.
class GlyphImage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    /// Lets the owner keep the glyph hidden while its action would do nothing.
    void SetCanBeEnabled(bool canBeEnabled);

private:
    void OnCreate() override;
    void OnEnable() override { SetGlyph(); }

    void GamepadUpdated();
    void SetGlyph() const;

    Engine::Ref<Engine::InputAction> _actionReference;
    Engine::Ref<GlyphRepository> _glyphRepository;
    Engine::Ref<Engine::Image> _image;
    bool _canBeEnabled = true;
};

}  // namespace UI::Input
