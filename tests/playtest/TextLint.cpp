/*
 * Checks the game's texts from two sides and reports into Findings instead of stopping at the
 * first problem. LintLanguages goes through the language files and tests each text itself, while
 * the other entry points collect keys from fields, traits and dialogs and pass them to LintKey,
 * which looks them up. The lookups read the same content that the running game uses.
 */
#include "tests/playtest/TextLint.h"

#include "engine/Data/AssetStore.h"
#include "engine/Data/Yaml.h"
#include "engine/Scene/Fields.h"
#include "engine/Scene/World.h"
#include "engine/Text/Font.h"
#include "engine/Text/FontFace.h"
#include "engine/Text/RichText.h"
#include "game/People/Traits/Trait.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Playtest {

using namespace Engine;

namespace {

// Picks out text keys by field name and type alone: a string whose name ends in "Key", or a vector
// of strings whose name ends in "Keys". A key kept in a field named otherwise goes unchecked.
class KeyFinder final : public Fields {
public:
    explicit KeyFinder(Findings& findings) : _findings(findings) {}

private:
    void Visit(const Field& field) override {
        // These two end in "Key" as well, but are not looked up as texts.
        if (field.name == "platformKey" || field.name == "traitKey") return;
        if (field.name.ends_with("Key") && field.type == typeid(std::string)) {
            LintKey(_findings, *static_cast<std::string*>(field.address));
        } else if (field.name.ends_with("Keys") && field.type == typeid(std::vector<std::string>)) {
            for (const std::string& key : *static_cast<std::vector<std::string>*>(field.address))
                LintKey(_findings, key);
        }
    }

    Findings& _findings;
};

bool HasPlaceholder(const Node& text) {
    return text.Text().find("{0}") != std::string::npos;
}

void LintText(Findings& findings, const std::string& key, const Node& texts) {
    const auto& font = GetAsset<Font>("fonts/body");
    for (const char* language : {"en", "es", "ja"}) {
        const Node& text = texts[language];
        // Gives up on this key at the first language without a text. English comes first, so the
        // comparison below always has an English text to go by.
        if (text.IsNull() || text.Text().empty()) return findings.Add("{0} has no text in '{1}'", key, language);
        if (HasPlaceholder(text) != HasPlaceholder(texts["en"])) findings.Add("{0} differs in its placeholder", key);
        // Takes the characters from the parsed text, not from the raw string with its markup.
        for (const char32_t character : RichText::Parse(text.Text()).characters) {
            if (character == '\n' || font.FontFor(character).Face().HasGlyph(character)) continue;
            findings.Add("{0} ({1}) needs character {2}, which no font has", key, language,
                         static_cast<int>(character));
        }
    }
}

}  // namespace

void LintLanguages(Findings& findings) {
    for (const std::string& topic : ListContent("languages")) {
        const Node file = LoadYaml(ContentFile("languages", topic));
        for (const auto& [key, texts] : file.Entries()) {
            if (!key.starts_with('.')) LintText(findings, key, texts);
        }
    }
}

void LintKey(Findings& findings, const std::string& key) {
    // A lookup that gives back the key itself counts as missing. An empty key is passed over.
    if (!key.empty() && Services::Localization::LocalizationUtility::GetValue(key) == key) {
        findings.Add("there is no text '{0}'", key);
    }
}

void LintKeysOf(Findings& findings, Describable& target) {
    KeyFinder finder(findings);
    target.Describe(finder);
    // A trait's card line comes from a method, so it is checked in addition to the fields.
    const auto* trait = dynamic_cast<const People::Traits::Trait*>(&target);
    if (trait && trait->HasCardLine()) LintKey(findings, trait->TraitText());
}

void LintKeysOfWorld(Findings& findings) {
    for (Component* component : Global<World>().FindAll<Component>()) LintKeysOf(findings, *component);
}

// Follows each answer into the lines under "then", which have the same form. Only a line's own
// text gets the prefix: "Hello" is looked up as "Dialog.Hello", but an answer "Yes" as "Yes".
void LintDialog(Findings& findings, const Node& lines) {
    for (const Node& line : lines.Items()) {
        LintKey(findings, "Dialog." + line["text"].Text());
        for (const Node& answer : line["answers"].Items()) {
            LintKey(findings, answer["text"].Text());
            LintDialog(findings, answer["then"]);
        }
    }
}

}  // namespace Playtest
