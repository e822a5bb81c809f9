#pragma once

#include <string_view>

#include "engine/Core/Global.h"

namespace UI::Menu {

inline constexpr std::string_view MainMenuName = "MAIN MENU";
inline constexpr std::string_view LevelMenuName = "LEVEL MENU";

/// The panel on which the menu scene opens: one of the two names above.
inline std::string_view& MENU_TO_LOAD() {
    struct Selector {
        std::string_view panel = MainMenuName;
    };
    return Engine::Global<Selector>().panel;
}

}  // namespace UI::Menu
