#pragma once

#include "engine/Scene/Component.h"

namespace Engine {
class SceneObject;
class UIText;
}  // namespace Engine
namespace People {
struct TraitInfo;
}

namespace UI {

/// One line of the passenger card: a wish, and a check mark while it is met.
class TraitUI : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

    void SetTrait(const People::TraitInfo& info);
    void SetOnlyTraitCheck(const People::TraitInfo& info);

private:
    Engine::Ref<Engine::UIText> _descriptionText;
    Engine::Ref<Engine::SceneObject> _checkMark;
};

}  // namespace UI
