#pragma once

#include <string_view>

#include "engine/Core/Signal.h"
#include "engine/Scene/Component.h"

namespace Engine {

class TextHolder;

/// Types into the label on its object, a character at a time, on the game's clock.
class Typewriter final : public Component {
public:
    /// Fires for each character as it is typed, but not for those that are skipped.
    Signal<char32_t> CharacterVisible;
    /// Fires when the whole text stands, typed or skipped to.
    Signal<> TextShown;

    void Describe(Fields& fields) override;

    void SetWaitForNormalCharacters(float seconds) { _waitForNormalCharacters = seconds; }

    /// Gives the label a new text and starts typing it, from the next update.
    void ShowText(std::string_view text);
    /// Shows the whole text at once.
    void SkipTypewriter();
    /// Stops typing and shows nothing.
    void ResetState();

protected:
    void OnUpdate() override;

private:
    TextHolder& Holder() const;

    float _waitForNormalCharacters = 0.02F;
    bool _isTyping = false;
    int _typed = 0;
    float _untilNext = 0;
};

}  // namespace Engine
