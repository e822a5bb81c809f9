#pragma once

#include <memory>
#include <vector>

#include "game/MidProgress/MidProgressLoaderBase.h"

namespace InteractiveElements {
class InteractiveElementBinaryStateListener;
}

namespace MidProgress {

/// Remembers whether a prop is on or off.
class MidProgressInteractableElementLoader : public MidProgressLoaderBase {
public:
    void Describe(Engine::Fields& fields) override;

    void Load(const ObjectSaveData& objectSaveData, int currentStop) override;
    std::shared_ptr<ObjectSaveData> GetSaveData() const override;

private:
    Engine::Ref<InteractiveElements::InteractiveElementBinaryStateListener> _mainElement;
    /// The prop's other listeners, which take the main one's state.
    std::vector<Engine::Ref<InteractiveElements::InteractiveElementBinaryStateListener>> _extraElements;
};

}  // namespace MidProgress
