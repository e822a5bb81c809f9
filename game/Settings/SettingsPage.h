#pragma once

#include "engine/Scene/SceneObject.h"

namespace Engine {
class CanvasGroup;
}

namespace Settings {

/// One page of the settings, which knows its first and last controls.
class SettingsPage : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    Engine::CanvasGroup& CanvasGroup() const { return *_canvasGroup; }
    /// The first control, or its stand-in where that setting is hidden.
    Engine::SceneObject* DefaultButton() const;
    Engine::SceneObject* DefaultLastButton() const { return _defaultLastButton.Get(); }

private:
    Engine::Ref<Engine::SceneObject> _defaultButton;
    Engine::Ref<Engine::SceneObject> _defaultButtonBackup;
    Engine::Ref<Engine::SceneObject> _defaultLastButton;
    Engine::Ref<Engine::CanvasGroup> _canvasGroup;
};

}  // namespace Settings
