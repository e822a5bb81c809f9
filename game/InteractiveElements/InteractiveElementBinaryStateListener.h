#pragma once

#include "game/InteractiveElements/InteractiveElementListener.h"

namespace InteractiveElements {

/// A listener that is either on or off, a state that an unfinished level keeps.
class InteractiveElementBinaryStateListener : public InteractiveElementListener {
public:
    void PlayAnimation() override {}

    virtual bool Active() const { return _active; }
    /// Restores a saved state, without the effects of a tap.
    virtual void SetActive(bool active) = 0;

protected:
    bool _active = false;
};

}  // namespace InteractiveElements
