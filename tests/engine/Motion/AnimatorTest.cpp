/*
 * Runs animation controllers written as YAML on a small door object and checks its state, its
 * values and its events after an exact number of frames. `Make` adds the controller as an asset,
 * loads an object with an `Animator`, a `Bell` and a child `Leaf`, and returns the animator. Tests
 * then set parameters and step at 60 frames a second. Keys and events reach `Bell` through the
 * fields and methods that it describes by name.
 */
#include <gmock/gmock.h>

#include "engine/Graphics/Sprite.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Motion/Animator.h"
#include "engine/Scene/Fields.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

class Bell final : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("loudness", loudness);
        fields.Optional("tint", tint);
        fields.Optional("look", look);
        fields.Method("Ring", this, [](Bell* bell) { ++bell->rings; });
        // Switches off the object whose animator is raising the event, which is the hard case for
        // the animator.
        fields.Method("Hide", this, [](Bell* bell) { bell->Owner().SetActive(false); });
    }

    float loudness = 1;
    Color tint;
    Ref<Sprite> look;
    int rings = 0;
};

class AnimatorTest : public testing::Test {
protected:
    Animator& Make(const std::string& states) {
        // Added before the scene is loaded, since the scene refers to "test/door". The leaf starts
        // at x = 3, so that a return to its own position can be told from zero.
        app.AddAssets("door: {type: AnimatorController, states: [" + states + "]}");
        return *app.Load(
                       "{name: Door, Animator: {controller: test/door}, Bell: {}, children: {Leaf: {position: [3, "
                       "0]}}}")
                    .GetComponent<Animator>();
    }
    SceneObject& Leaf() { return app.Find("Leaf"); }
    Bell& TheBell() { return app.Find<Bell>("Door"); }

    Testing::TestApp app{[](Application&) { Global<TypeRegistry>().Add<Bell>(); }};
};

TEST_F(AnimatorTest, ABoolEntersItsStateAtTheNextUpdateAndAReversalBlendsFromWhereItIs) {
    Animator& door = Make(R"({name: Shut},
        {name: Opening, when: Open, ease: Linear, keys: {"Leaf:rotation": {0: 0, 1: 80}, "Leaf:x": 5}},
        {name: Closing, when: not Open, ease: Linear, keys: {"Leaf:rotation": {0.5: 0}}})");
    app.Step();
    door.SetBool("Open", true);
    // Setting a parameter only records it; the state changes in the next step.
    EXPECT_EQ(door.CurrentState(), "Shut");
    // Half a second of a linear turn from 0 to 80 gives 40. A single value such as x = 5 holds for
    // the whole state.
    app.Step(30);
    EXPECT_NEAR(Leaf().LocalRotation(), 40, 0.01);
    EXPECT_EQ(Leaf().LocalPosition().x, 5);

    door.SetBool("Open", false);
    // `Closing` has no key at 0, so it starts from the present 40. Its only key is at 0.5 seconds,
    // and 15 frames are half of that, which leaves 20.
    app.Step(15);
    EXPECT_NEAR(Leaf().LocalRotation(), 20, 0.01);
    // `Closing` does not key x, so the leaf goes back to the 3 from its scene.
    EXPECT_EQ(Leaf().LocalPosition().x, 3);
    EXPECT_EQ(door.StateLength(), 0.5F);
    app.Step(45);
    // 60 frames are one second in a state of half a second. The time is not cut at 1.
    EXPECT_NEAR(door.NormalizedTime(), 2, 0.01);
}

TEST_F(AnimatorTest, ATriggerWaitsForAStateThatAllowsItAndIsUsedOnce) {
    Animator& face = Make(R"({name: Angry}, {name: Calm, when: Calm},
        {name: Blink, when: Blink, from: Calm, next: Calm, length: 0.2, events: {0: Bell.Ring}})");
    // `Blink` can only be entered from `Calm`, so the trigger stays pending for the whole second
    // spent in `Angry`.
    face.SetTrigger("Blink");
    app.Run(1);
    EXPECT_EQ(TheBell().rings, 0);
    face.SetBool("Calm", true);
    app.Run(1);
    // The second run has room for several blinks of 0.2 seconds, so a single ring shows that the
    // trigger was used up.
    EXPECT_EQ(TheBell().rings, 1);
    EXPECT_EQ(face.CurrentState(), "Calm");
}

TEST_F(AnimatorTest, KeysDescribedFieldsAndRaisesEventsInEveryRoundAtItsSpeed) {
    Make(R"({name: Chime, loop: true, speed: Speed, ease: Linear, events: {0.5: .Ring}, keys: {
        Bell.loudness: {0: 0, 1: 4}, Bell.tint: {0: "#000000", 1: "#FFFFFF"}, "Leaf:active": {0: true, 0.2: false},
        Bell.look: {0: effects/particles/dot, 0.3: effects/particles/star}}})")
        .SetFloat("Speed", 2);
    // At double speed a round of one second takes 30 frames, so this is three rounds and 7 frames.
    // The fourth ring would come at frame 15 of its round. The state's time is 7/30, about 0.23:
    // past the 0.2 that hides the leaf, but short of the 0.3 that changes the sprite.
    app.Step(3 * 30 + 7);
    EXPECT_EQ(TheBell().rings, 3);
    EXPECT_NEAR(TheBell().loudness, 4 * 7 / 30.0, 0.01);
    EXPECT_NEAR(TheBell().tint.g, 7 / 30.0, 0.01);
    EXPECT_EQ(TheBell().look->Name(), "effects/particles/dot");
    EXPECT_FALSE(Leaf().IsActive());
}

TEST_F(AnimatorTest, StartsAfreshAfterItsOwnEventHidIt) {
    Animator& popup = Make(R"({name: Rest},
        {name: Leave, when: Leave, next: Gone, keys: {"Leaf:scale": {0.1: 0}}, events: {0.1: .Hide}}, {name: Gone})");
    // The second round shows that the restart leaves nothing behind.
    for (int round = 0; round < 2; ++round) {
        popup.SetBool("Leave", true);
        app.Run(1);
        ASSERT_FALSE(popup.Owner().IsActive());
        popup.Owner().SetActive(true);
        app.Step();
        // `Leave` was still set when the object was hidden. Staying in `Rest` after a step means
        // that the parameters were cleared too, and the scale of 0 has been undone.
        EXPECT_EQ(popup.CurrentState(), "Rest");
        EXPECT_EQ(Leaf().LocalScale(), (Vector2{1, 1}));
    }
}

TEST_F(AnimatorTest, SaysWhatIsWrongWithAController) {
    for (const auto& [state, problem] : {
             std::pair{R"({name: A, next: B})", "no state 'B'"},
             {R"({name: A, keys: {"Knob:x": 1}})", "no descendant 'Knob'"},
             {R"({name: A, keys: {Bell.size: 1}})", "'Bell.size'"},
             {R"({name: A, keys: {Bell.tint: 1}})", "wrong kind"},
             {R"({name: A, keys: {x: {1: 0, 0.5: 1}}})", "must rise"},
             {R"({name: A, events: {0: .Toll}})", "'Toll'"},
         }) {
        // Each case adds "test/door" anew, so it needs a fresh app.
        app.Restart();
        const auto play = [&, &state = state] {
            Make(state);
            // Loading and the first update are tried together, so a mistake may be reported by
            // either.
            app.Step();
        };
        EXPECT_THAT(play, testing::ThrowsMessage<ContentError>(testing::HasSubstr(problem)));
    }
}

}  // namespace
}  // namespace Engine
