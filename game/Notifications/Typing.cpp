/*
 * Picks one of two waits by the active language's alphabet and starts the typewriter on the text.
 */
#include "game/Notifications/Typing.h"

#include "engine/Text/Typewriter.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Notifications {

void TypeText(Engine::Typewriter& typewriter, std::string_view text, float normalWait, float characterBasedWait) {
    const bool characterBased = Services::Localization::LocalizationUtility::IsCharacterBasedAlphabet();
    // Set before ShowText, so that the new text has the right pace from its first character.
    typewriter.SetWaitForNormalCharacters(characterBased ? characterBasedWait : normalWait);
    typewriter.ShowText(text);
}

}  // namespace Notifications
