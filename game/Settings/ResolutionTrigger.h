#pragma once

#include "engine/Core/Signal.h"

namespace Settings {

/// Announces that the screen's size or mode was changed.
class ResolutionTrigger {
public:
    /// For the dropdowns that show the size and the mode.
    static Engine::Signal<>& ResolutionChanged();
    /// For whatever is fitted to the screen.
    static Engine::Signal<>& ResolutionChangedAll();

    /// Fires both.
    static void TriggerResolutionChanged();
    static void TriggerResolutionChangedAll();
};

}  // namespace Settings
