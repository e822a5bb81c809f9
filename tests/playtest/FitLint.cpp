/*
 * Tries translated texts in the labels that show them and reports those that need more room than
 * they have. `LintLabels` takes the labels already in the world with their own keys. `LintBoxes`
 * loads templates and pairs each with the keys that the table or the level files give for it. Both
 * switch the application through all its languages and end in `Fits`, which writes the text into
 * the real label before it measures.
 */
#include "tests/playtest/FitLint.h"

#include <algorithm>
#include <array>
#include <sstream>

#include "engine/Data/Yaml.h"
#include "engine/Graphics/Sprite.h"
#include "engine/Scene/Fields.h"
#include "engine/Text/TextLabel.h"
#include "engine/Widgets/RectTransform.h"
#include "engine/Widgets/UIText.h"
#include "game/Services/Localization/LocalizationUtility.h"
#include "game/Services/Localization/LocalizedText.h"

namespace Playtest {

using namespace Engine;
using Services::Localization::LocalizationUtility;
using Services::Localization::LocalizedText;

namespace {

using Keys = std::vector<std::string>;

/// A label of a template, and how the keys begin whose texts it may be given.
struct Box {
    const char* templateName;
    // The path of the label's object, as seen from the root of the loaded template.
    const char* label;
    const char* keyStart;
};

constexpr std::array Boxes{
    Box{"bubbles/line", "Body/Text", "Dialog."},
    Box{"bubbles/thought", "Body/Text", "Dialog."},
    Box{"bubbles/complaint", "Body/Text", "Complaint."},
    Box{"bubbles/hint", "Body/Text", "Tutorial."},
    Box{"hud/card", "Lines/Line1/Wish", "Trait."},
    Box{"hud/card", "Header/Title/Name", "Name."},
    Box{"hud/card", "Header/Title/Name", "Exhibit."},
    Box{"hud/card", "Header/Title/Badge/Age", "Gameplay.Adult"},
    Box{"hud/card", "Header/Title/Badge/Age", "Gameplay.Kid"},
    Box{"hud/card", "Header/Title/Badge/Age", "Gameplay.Object"},
};
// Stands apart from the table because its keys are not told by how they begin: `AnswerKeys`
// collects them from the level files.
constexpr Box AnswerButton{"bubbles/answers", "Box/Panel/First/Body/Label", ""};
/// What a wish or a complaint may name in its placeholder.
constexpr std::array Subjects{"Name.", "Exhibit.", "Family.", "Food.", "Gang.", "Item.", "Place.", "Shape."};

// The selected language is shared by the whole application, so it is put back at the end for
// whatever runs next.
void InEveryLanguage(const std::function<void()>& check) {
    auto& localization = GetAsset<LocalizationUtility>("localization/utility");
    const int selected = localization.IndexOfSelected();
    for (int language = 0; language < std::ssize(localization.AvailableLanguages()); ++language) {
        localization.SetLanguage(language);
        check();
    }
    localization.SetLanguage(selected);
}

/// How large a label may become. One that grows with its text is held only by its `maxSize`.
Vector2 RoomOf(SceneObject& label) {
    // A label in the world has its size in world units, which are turned here into the pixels that
    // text is measured in.
    if (auto* inWorld = label.GetComponent<TextLabel>())
        return *FindField<Vector2>(*inWorld, "size") * Sprite::PixelsPerUnit;
    // Each axis is decided by itself: a label that grows only in height is held by its own width
    // and by the height of its `maxSize`.
    const RectTransform& rectangle = RectTransform::Of(label);
    return {(rectangle.FitsContent(Axis::X) ? rectangle.MaxSize() : rectangle.Size()).x,
            (rectangle.FitsContent(Axis::Y) ? rectangle.MaxSize() : rectangle.Size()).y};
}

/// A label that gets its width from a layout has none until it has been shown.
void LayOut(SceneObject& label) {
    if (RoomOf(label).x > 0) return;
    // The ancestors are switched on too, because an active label under an inactive parent would
    // still not be shown.
    for (SceneObject* object = &label; object; object = object->Parent()) object->SetActive(true);
    RectTransform::Of(label).RebuildLayout();
}

/// A word that is wider than its label gets cut in two.
float WidestWord(const TextBlock& block, const std::string& text) {
    // Such text can break between characters, so no word demands a width of its own.
    if (LocalizationUtility::IsCharacterBasedAlphabet()) return 0;
    float widest = 0;
    std::istringstream words(text);
    for (std::string word; words >> word;) widest = std::max(widest, block.PreferredWidth(word));
    return widest;
}

/// Tried at the smallest size to which the label may shrink it.
bool Fits(SceneObject& label, const std::string& text) {
    constexpr float Slack = 0.5F;
    TextHolder& holder = *label.GetComponent<TextHolder>();
    // Fields are looked up by name on the `Describable` side of the holder. The cast is to a
    // reference, so a holder without that side throws `std::bad_cast`.
    auto& fields = dynamic_cast<Describable&>(holder);
    const float fontSize = *FindField<float>(fields, "fontSize");
    // The least share of the full size: 0.75 for a `fontSize` of 40 and a `minFontSize` of 30, and
    // 1 for a label that has no minimum.
    const float shrink = FindField<std::optional<float>>(fields, "minFontSize")->value_or(fontSize) / fontSize;
    // The spacing below the last line needs no room. With a `lineSpacing` of 1.2 at size 40 it is
    // 8, which is taken off the height.
    const float gapUnderLastLine = (*FindField<float>(fields, "lineSpacing") - 1) * fontSize;

    holder.SetText(text);
    const Vector2 room = RoomOf(label);
    // Text is measured at full size, so the room is widened instead of shrinking the font. With a
    // share of 0.75, a room 300 wide is measured as 400, which breaks the lines where the smaller
    // text would break, and the result is then scaled back by 0.75.
    const Vector2 size = (holder.Block().PreferredSize(room.x / shrink) - Vector2{0, gapUnderLastLine}) * shrink;
    const float width = std::max(size.x, WidestWord(holder.Block(), text) * shrink);
    return width <= room.x + Slack && size.y <= room.y + Slack;
}

void LintFit(Findings& findings, SceneObject& label, const std::string& key, const std::string& text) {
    if (!Fits(label, text)) findings.Add("{0} does not fit {1}: {2}", key, label.Path(), text);
}

// Reads the language files themselves, topic by topic. A start that matches nothing gives an empty
// list, which `LintBox` reports.
Keys KeysStarting(std::string_view start) {
    Keys keys;
    for (const std::string& topic : ListContent("languages")) {
        const Node file = LoadYaml(ContentFile("languages", topic));
        for (const auto& [key, texts] : file.Entries()) {
            if (key.starts_with(start)) keys.push_back(key);
        }
    }
    return keys;
}

// The lines that follow an answer may offer answers of their own, so this goes down through `then`
// until none are left.
void AddAnswers(Keys& keys, const Node& lines) {
    for (const Node& line : lines.Items()) {
        for (const Node& answer : line["answers"].Items()) {
            keys.push_back(answer["text"].Text());
            AddAnswers(keys, answer["then"]);
        }
    }
}

Keys AnswerKeys() {
    Keys keys;
    for (const std::string& level : ListContent("levels")) {
        const Node file = LoadYaml(ContentFile("levels", level));
        for (const Node& stop : file["stops"].Items()) {
            for (const auto& [moment, lines] : stop["dialogs"].Entries()) AddAnswers(keys, lines);
        }
    }
    return keys;
}

// Measured with the label's own block, as the widest text depends on the font, and in the language
// selected at the moment. The result is therefore good for one language only. `keys` must not be
// empty, because `std::ranges::max` needs at least one element.
std::string WidestText(const Keys& keys, const TextBlock& block) {
    const auto width = [&block](const std::string& key) {
        return block.PreferredWidth(LocalizationUtility::GetValue(key));
    };
    return LocalizationUtility::GetValue(std::ranges::max(keys, {}, width));
}

void LintBox(Findings& findings, Testing::TestApp& app, const Box& box, const Keys& keys, const Keys& subjects) {
    // Doubled braces come out of `Format` as single ones: `{template: hud/card, active: false}`.
    SceneObject* found = app.Load(Format("{{template: {0}, active: false}}", box.templateName)).Find(box.label);
    if (!found) return findings.Add("{0} has no label {1}", box.templateName, box.label);
    SceneObject& label = *found;
    // Without this, an empty list would pass in silence, since the loop below would check nothing.
    if (keys.empty()) findings.Add("no text is meant for {0}", label.Path());
    InEveryLanguage([&] {
        // Each key is tried once with the widest subject instead of once for every subject. This
        // is found anew in each language, because another name may be the widest there.
        const std::string subject = WidestText(subjects, label.GetComponent<UIText>()->Block());
        for (const std::string& key : keys)
            LintFit(findings, label, key, Format(LocalizationUtility::GetValue(key), subject));
    });
}

}  // namespace

void LintLabels(Findings& findings) {
    // Layout comes before the first measurement, or a label that has never been shown would be
    // judged by a width of 0.
    for (LocalizedText* label : Global<World>().FindAll<LocalizedText>()) LayOut(label->Owner());
    InEveryLanguage([&findings] {
        for (LocalizedText* label : Global<World>().FindAll<LocalizedText>()) {
            const std::string& key = *FindField<std::string>(*label, "localizeKey");
            LintFit(findings, label->Owner(), key, LocalizationUtility::GetValue(key));
        }
    });
}

void LintBoxes(Findings& findings, Testing::TestApp& app) {
    Keys subjects;
    for (const char* start : Subjects) std::ranges::copy(KeysStarting(start), std::back_inserter(subjects));
    for (const Box& box : Boxes) LintBox(findings, app, box, KeysStarting(box.keyStart), subjects);
    LintBox(findings, app, AnswerButton, AnswerKeys(), subjects);
}

}  // namespace Playtest
