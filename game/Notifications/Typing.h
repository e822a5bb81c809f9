#pragma once

#include <string_view>

namespace Engine {
class Typewriter;
}

namespace Notifications {

/// Types a text at the pace that suits the active language. The waits are seconds per character.
void TypeText(Engine::Typewriter& typewriter, std::string_view text, float normalWait, float characterBasedWait);

}  // namespace Notifications
