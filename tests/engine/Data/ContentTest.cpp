/*
 * Writes small YAML files to a temporary folder and reads them through the engine, to check
 * templates, shared assets, error messages and scene changes. The `Content` fixture points the app
 * at that folder and registers `Lamp` and `Note`, whose `Describe` methods tie YAML keys to
 * members. Most tests load a scene text and then look at the components it made, or at the text of
 * the `ContentError` it caused.
 */
#include <gmock/gmock.h>

#include "engine/Data/SceneLoader.h"
#include "engine/Data/Template.h"
#include "engine/Scene/Fields.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

struct Note : Asset {
    void Describe(Fields& fields) override { fields.Optional("next", next); }

    Ref<Note> next;
};

// Has one field for each kind of value under test: number, text, colour, component, asset and
// signal. Only `watts` must be given.
struct Lamp : Component {
    void Describe(Fields& fields) override {
        fields.Required("watts", watts);
        fields.Optional("shade", shade);
        fields.Optional("color", color);
        fields.Optional("twin", twin);
        fields.Optional("note", note);
        fields.Optional("switched", switched);
        // Registering the method by name is what lets YAML connect a signal to it, as in
        // "switched: Right.Brighten".
        fields.Method("Brighten", this, &Lamp::Brighten);
    }
    void Brighten() { ++watts; }

    int watts = 0;
    std::string shade;
    Color color;
    Ref<Lamp> twin;
    Ref<Note> note;
    Signal<> switched;
};

struct Content : testing::Test {
    Content() {
        // The parameters carry defaults. "$watts" is a whole value and "${cloth}" a part of a
        // text, while "Right" names a sibling within the same copy.
        folder.Write("templates/pair.yaml", R"(
params: {watts: 40, cloth: silk}
children:
  Left: {Lamp: {watts: $watts, shade: "red ${cloth}", twin: Right, switched: Right.Brighten}}
  Right: {Lamp: {watts: 1}})");
        folder.Write("templates/loop.yaml", "children: {Again: {template: loop}}");
        // The two notes point at each other. `b` takes over the fields of `a` through the YAML
        // merge key and replaces `next`.
        folder.Write("assets/notes.yaml", "a: &a {type: Note, next: notes/b}\nb: {<<: *a, next: notes/a}");
    }

    // Declared before `app`, whose setup callback asks for its path. The files are written after
    // the app has started, which is early enough because they are read on demand.
    Testing::TemporaryFolder folder;
    Testing::TestApp app{[this](Application&) {
        Global<Folders>().content = folder.Path();
        Global<TypeRegistry>().Add<Lamp>();
        Global<TypeRegistry>().Add<Note>();
    }};
};

TEST_F(Content, TemplatesTakeParametersAndOverridesAndFindTheirOwnParts) {
    // Hall sets a parameter to null; Attic replaces one, adds a field to a part of the template
    // and hangs a new child below that part.
    app.Load(R"(
children:
  Hall: {template: pair, with: {cloth: ~}}
  Attic:
    template: pair
    with: {watts: 5}
    children: {Left: {Lamp: {color: "#FF000000"}}, Left/Bulb: {position: [1, 2]}})");
    const Lamp& lamp = app.Find<Lamp>("Attic/Left");
    EXPECT_EQ(lamp.watts, 5);
    EXPECT_EQ(lamp.shade, "red silk");
    // The last two digits are the alpha, so this red is fully transparent.
    EXPECT_EQ(lamp.color, (Color{1, 0, 0, 0}));
    EXPECT_EQ(app.Find("Attic/Left/Bulb").Position(), (Vector2{1, 2}));
    // A null parameter empties the whole text, not just its own place in it: the result is not
    // "red ".
    EXPECT_EQ(app.Find<Lamp>("Hall/Left").shade, "");

    // `Right` starts at 1 and the signal brightens it to 2. Hall has a `Right` as well, so the
    // name must be looked up within Attic's own copy.
    lamp.switched.Fire();
    EXPECT_EQ(lamp.twin, &app.Find<Lamp>("Attic/Right"));
    EXPECT_EQ(lamp.twin->watts, 2);
}

TEST_F(Content, AssetsAreSharedAndMayReferToEachOther) {
    const Note& a = GetAsset<Note>("notes/a");
    EXPECT_EQ(a.next->Name(), "notes/b");
    // Following the circle leads back to the very same object, not to a second copy.
    EXPECT_EQ(a.next->next, &a);
}

TEST_F(Content, MistakesAreReportedWithFileLineAndName) {
    const std::vector<std::pair<std::string, std::string>> cases{
        {"Lump: {}", "test:2: unknown type 'Lump'"},
        {"Note: {}", "test:2: 'Note' is not a component"},
        {"Lamp: {wats: 1}", "test:2: unknown field 'wats'"},
        {"Lamp: {}", "test:2: the field 'watts' is missing"},
        {"Lamp: {watts: 1.5}", "test:2: expected a whole number, found '1.5', in 'watts'"},
        {"Lamp: {watts: [1]}", "test:2: expected a single value, found a list"},
        {"Lamp: {watts: 1, watts: 2}", "test:2: duplicate key 'watts'"},
        {"Lamp: {watts: 1, color: red}", "test:2: expected a colour"},
        {"Lamp: {watts: 1, twin: Nobody}", "test:2: there is no object 'Nobody'"},
        {"Lamp: {watts: 1, note: notes/z}", "test:2: there is no asset 'notes/z'"},
        {"Lamp: {watts: 1, switched: .Dim}", "test:2: nothing on 'Room' has the method 'Dim'"},
        {"Lamp: {watts: 1, twin: Left}\nchildren: {A: {template: pair}, B: {template: pair}}",
         "test:2: 'Left' could be"},
        {"positon: [1, 2]", "test:2: unknown key 'positon'"},
        {"template: none", "test:2: there is no template 'none'"},
        {"template: pair\nwith: {volts: 1}", "test:3: the template has no parameter 'volts'"},
        {"template: loop", "loop.yaml:1: 'loop' contains itself"},
        {"children: {", "test:2:"},
    };
    for (const auto& mistake : cases) {
        // Only a part of the message is compared, so a case may leave out the end of it.
        EXPECT_THAT([&] { app.Load("name: Room\n" + mistake.first); },
                    testing::ThrowsMessage<ContentError>(testing::HasSubstr(mistake.second)));
    }
}

TEST_F(Content, TheGameCanQuitAfterAnAssetWasOnlyHalfRead) {
    // The inner type does not exist, so reading breaks off when the outer asset has already been
    // begun. The restart then has to clear away what is left.
    folder.Write("assets/broken.yaml", "renderer: {type: RendererData, features: [{type: Nonesuch}]}");
    EXPECT_THROW(GetAsset<Asset>("broken/renderer"), ContentError);
    app.Restart();
}

TEST_F(Content, ASceneIsSwappedAFrameAfterItIsReadAndTakesLooseCopiesWithIt) {
    folder.Write("scenes/next.yaml", "Lamp: {watts: 7}");
    // This copy belongs to no scene file, yet it has to go when the scene is replaced.
    const Ref<SceneObject> copy = GetAsset<Template>("pair").Instantiate();
    auto& scenes = Global<SceneLoader>();
    scenes.Load("next");
    // After this step the new scene is still pending and the old objects live; the second step
    // swaps them.
    app.Step();
    EXPECT_TRUE(copy && scenes.IsLoading());
    app.Step();
    EXPECT_FALSE(copy || scenes.IsLoading());
    // The scene names no root, so the root is found under the name of the file.
    EXPECT_EQ(app.Find<Lamp>("next").watts, 7);
}

}  // namespace
}  // namespace Engine
