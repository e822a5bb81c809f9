#pragma once

#include <string>
#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {
class Dropdown;
}

namespace Settings {

/// Binds a dropdown to a setting. While its list is open, going back closes the list instead of the screen.
class BaseDropdown : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

protected:
    virtual std::vector<std::string> BuildOptions() = 0;
    /// The entry that stands for the setting as it is; -1 for none.
    virtual int CurrentEntry() = 0;
    virtual void Choose(int index) = 0;

    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void Rebuild();
    void Reselect();
    /// Leaves the display a few frames to take on a new size or mode.
    void RebuildOnceSettled() { StartRoutine(WaitAndRebuild()); }

    Engine::Ref<Engine::Dropdown> _dropdown;

private:
    Engine::Routine WaitAndRebuild();

    bool _wasExpanded = false;
};

}  // namespace Settings
