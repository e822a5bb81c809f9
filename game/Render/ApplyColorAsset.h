#pragma once

#include "engine/Scene/Component.h"
#include "game/Render/ColorAsset.h"

namespace Engine {
class Image;
class UIText;
class ParticleSystem;
class SpriteRenderer;
class TextLabel;
}  // namespace Engine

namespace Render {

/// What an applier without an asset logs, with its object's name.
inline constexpr std::string_view NoColorAsset = "There is no ColorAsset referenced on ApplyColorAsset in {0}";

/// Keeps the sprite, image, text or particles on its object in one of the palette's colours.
class ApplyColorAsset : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::Ref<Render::ColorAsset> ColorAsset() const { return _colorAsset; }

    /// Follows another asset from now on. Before the component is created this only records it.
    void SwitchColorAsset(Engine::Ref<Render::ColorAsset> colorAsset);
    /// Takes an asset's colour once, without following it.
    void UpdateColor(const Render::ColorAsset& newColorAsset);
    Engine::Color GetColor(const Render::ColorAsset& newColorAsset, Engine::Color oldColor) const;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDestroy() override;

    void FindTarget();
    void ColorChanged();

    Engine::Ref<Render::ColorAsset> _colorAsset;
    bool _keepAlpha = false;
    Engine::Ref<Engine::SpriteRenderer> _spriteRenderer;
    Engine::Ref<Engine::Image> _image;
    Engine::Ref<Engine::TextLabel> _worldText;
    Engine::Ref<Engine::UIText> _uiText;
    Engine::Ref<Engine::ParticleSystem> _particle;
    bool _wasEverEnabled = false;
};

}  // namespace Render
