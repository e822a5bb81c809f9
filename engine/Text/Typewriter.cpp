/*
 * Reveals a label's text by raising its count of visible characters as time passes. ShowText
 * resets the state before it sets the text and starts typing, and OnUpdate then spends the time of
 * each frame. Reaching the end and skipping both go through SkipTypewriter, which fires TextShown
 * only if typing was under way.
 */
#include "engine/Text/Typewriter.h"

#include "engine/Core/Format.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/TextBlock.h"

namespace Engine {

void Typewriter::Describe(Fields& fields) {
    fields.Optional("waitForNormalCharacters", _waitForNormalCharacters);
    fields.Optional("onTextShown", TextShown);
    fields.Method("SkipTypewriter", this, &Typewriter::SkipTypewriter);
}

void Typewriter::ShowText(std::string_view text) {
    ResetState();
    Holder().SetText(text);
    _isTyping = true;
    if (Holder().Block().Characters().empty()) SkipTypewriter();
}

void Typewriter::SkipTypewriter() {
    Holder().Block().SetVisibleCharacters(TextBlock::AllCharacters);
    // The flag is cleared before the signal fires, so a listener can call ShowText and its typing
    // goes on.
    if (std::exchange(_isTyping, false)) TextShown.Fire();
}

void Typewriter::ResetState() {
    _isTyping = false;
    _typed = 0;
    _untilNext = 0;
    Holder().Block().SetVisibleCharacters(0);
}

void Typewriter::OnUpdate() {
    if (!_isTyping) return;
    TextBlock& block = Holder().Block();
    _untilNext -= Time::Delta();
    // A long frame types several characters: 0.05 seconds at a wait of 0.02 gives three and leaves
    // 0.01 to wait.
    while (_isTyping && _untilNext < 0) {
        // The label may have been given another text meanwhile, as when the language changes.
        const std::u32string_view characters = block.Characters();
        if (_typed >= std::ssize(characters)) return SkipTypewriter();

        const char32_t character = characters[_typed++];
        _untilNext += _waitForNormalCharacters;
        block.SetVisibleCharacters(_typed);
        if (_typed == std::ssize(characters)) SkipTypewriter();
        CharacterVisible.Fire(character);
    }
}

TextHolder& Typewriter::Holder() const {
    auto* holder = Owner().GetComponent<TextHolder>();
    if (holder == nullptr)
        throw ContentError(Format("the typewriter on '{0}' has no label to type into", Owner().Path()));
    return *holder;
}

}  // namespace Engine
