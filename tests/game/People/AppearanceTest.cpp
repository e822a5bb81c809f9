/*
 * Checks how a passenger looks on screen: the animator states of face and body, the sprites that
 * are visible, and where eye, head and body stand. Bench builds a scene from text with two
 * passengers and two seats. Its tests seat or lift a passenger, let frames pass, and then read the
 * outcome back from the scene objects, so stepping the app comes between a change and its check.
 * The last test needs no scene and checks number scaling alone.
 */
#include <gtest/gtest.h>

#include "engine/Core/Format.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/SpriteRenderer.h"
#include "engine/Input/Input.h"
#include "engine/Motion/Animator.h"
#include "game/Achievements/AchievementConfig.h"
#include "game/People/PeopleConfig.h"
#include "game/People/PeopleDresser.h"
#include "game/People/Person.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/GameApp.h"

namespace {

using Engine::GetAsset;
using Engine::Vector2;
using People::FaceState;

/// Two passengers, Nat and Val, beside two neighbouring aisle seats, Left and Right.
class Bench : public Testing::GameApp {
public:
    // Nat's records replace {0} in the scene text and Val's replace {1}. Both must be valid YAML
    // at that spot, which Records takes care of.
    explicit Bench(const std::vector<std::string>& natsTraits = {}, const std::vector<std::string>& valsTraits = {}) {
        Load(Engine::Format(Scene, Records(natsTraits), Records(valsTraits)));
    }

    People::Person& Nat() const { return Find<People::Person>("Nat"); }
    People::PeopleDresser& Dresser() const { return Find<People::PeopleDresser>("Nat"); }
    Engine::SceneObject& Part(const std::string& path) const { return Find("Nat/Rig/Pose/" + path); }
    Engine::AnimatorId Pose() const { return Find<Engine::Animator>("Nat/Rig").CurrentState(); }
    // The face has an animator of its own, apart from the one on the rig that Pose reads, so the
    // two states can be checked independently.
    Engine::AnimatorId Face() const { return Part("Body/Head/Face").GetComponent<Engine::Animator>()->CurrentState(); }

    // The seat is filled first, so the pose set by PressAnimation belongs to a passenger who
    // already has a seat. The first flag is false for landing and true in Lift. The three steps
    // let face, pose and sprites catch up before a test reads them.
    void Drop(const std::string& name, const std::string& seat) {
        Find<Seat>(seat).FillSeat(Find<People::Person>(name));
        Find<People::Person>(name).PressAnimation(false, false, false);
        Step(3);
    }

    void Lift(const std::string& name) {
        Find<People::Person>(name).LeaveSeat();
        Find<People::Person>(name).PressAnimation(true, false, false);
        Step(3);
    }

    /// How many of Nat's visible parts show this sprite.
    int Wears(const std::string& sprite) const {
        int count = 0;
        Find("Nat").ForEachComponent<Engine::SpriteRenderer>([&](const Engine::SpriteRenderer& part) {
            // The condition adds 1 or 0. A renderer may have no sprite, so that is ruled out
            // before the name is read.
            count += part.IsActiveAndEnabled() && part.GetSprite() && part.GetSprite()->Name() == "cast/" + sprite;
        });
        return count;
    }

private:
    static std::string Records(const std::vector<std::string>& traits) {
        std::string records;
        // Each item starts on a new line, indented two spaces deeper than traitsExtra, so that it
        // parses as a list entry of that key. For {"hat"} the result is a line break and "
        // - trait: traits/hat".
        for (const std::string& trait : traits) records += "\n        - trait: traits/" + trait;
        // With no traits the key still needs a value, so an inline empty list is written.
        return traits.empty() ? "[]" : records;
    }

    // Right merges all of Left's seat settings through the anchor and overrides only its
    // neighbour, so each seat lists the other. Both are aisle seats, which is why the tests use
    // "aisle" as a wish that comes true and "window" as one that fails.
    static constexpr const char* Scene = R"(
name: Bench
children:
  Left:
    Seat: &seat
      personPosition: .
      arrowPosition: .
      seatType: seat-types/seat
      isAisleSeat: true
      tier1Seats: [Right]
      seatUpdater: seating/updater
      seatRepository: seating/seat-repository
      peopleQueue: seating/people-queue
      canShowComplains: variables/can-show-complains
  Right:
    Seat:
      <<: *seat
      tier1Seats: [Left]
  Nat:
    template: people/passenger
    Person:
      name: Nat
      traitsExtra: {0}
  Val:
    template: people/passenger
    Person:
      name: Val
      traitsExtra: {1}
)";
};

TEST(Face, FollowsTheScoreAndTheActions) {
    struct Case {
        std::vector<std::string> traits;
        std::vector<std::string> neighbour;
        const char* face;
    };
    // Val always sits beside Nat, so "alone" fails in each case. On its own that gives Angry, but
    // with "aisle" and "company" fulfilled alongside it the face is only Sad. A sleeper keeps a
    // sleeping face even if it also mutters, while a chatterbox next door turns the same moods
    // into talking faces.
    for (const auto& [traits, neighbour, face] : {
             Case{{"aisle"}, {}, "Happy01"},
             {{"window"}, {}, "Sad"},
             {{"alone"}, {}, "Angry"},
             {{"alone", "aisle", "company"}, {}, "Sad"},
             {{"sleep"}, {}, "SleepHappy"},
             {{"sleep", "window"}, {}, "SleepSad"},
             {{"sleep", "mutters"}, {}, "SleepHappy"},
             {{"aisle"}, {"chatterbox"}, "TalkHappy"},
             {{"window"}, {"chatterbox"}, "TalkSad"},
         }) {
        Bench bench(traits, neighbour);
        // A step before seating lets the passengers start first. The next test leaves it out on
        // purpose.
        bench.Step();
        bench.Drop("Val", "Right");
        bench.Drop("Nat", "Left");
        EXPECT_EQ(bench.Face(), face) << face;
        bench.Lift("Nat");
        // Once lifted, the face goes back to Regular whatever the score was.
        EXPECT_EQ(bench.Face(), "Regular") << face;
    }
}

TEST(Face, ShowsTheScoreOfAPassengerSeatedBeforeItsStart) {
    Bench bench({"window"});
    // Nothing has stepped since the scene was loaded, so the passenger gets its seat and score
    // before its first frame. The face must still show that score afterwards.
    bench.Drop("Nat", "Left");
    EXPECT_EQ(bench.Face(), "Sad");
}

TEST(Face, HoldsItsSmileUntilThereIsAReasonNotTo) {
    Bench bench({"alone"});
    bench.Drop("Nat", "Left");
    bench.Dresser().DefaultFace();
    // Nat is still alone, so the recount gives the same perfect score and must not replace the
    // face that DefaultFace put on. Val's arrival then breaks the wish, and the face has to
    // change.
    bench.Nat().ForceUpdateTraits();
    bench.Step();
    EXPECT_EQ(bench.Face(), "Happy01_D");
    bench.Drop("Val", "Right");
    EXPECT_EQ(bench.Face(), "Angry");
}

TEST(Face, HasALookForEveryStateAndEveryHappyVariant) {
    Bench bench;
    // The happy variant is drawn at random, so twelve rounds make it likely, though not certain,
    // that each one turns up.
    for (int draw = 0; draw < 12; ++draw) {
        bench.Dresser().SetHappyAndRandomShoeChosen();
        // Counts down through every state and ends with 0. The comparison sees the value before
        // the decrement, so an unsigned index never enters the body after wrapping. The index
        // serves both as enumerator value and as position in the names, so the two must run in the
        // same order.
        for (std::size_t state = NamesOf(FaceState{}).size(); state-- > 0;) {
            bench.Dresser().SetFaceState(static_cast<FaceState>(state));
            bench.Step();
            EXPECT_EQ(bench.Face(), bench.Dresser().GetCurrentHash()) << NamesOf(FaceState{})[state];
        }
    }
}

TEST(Face, BlinksAndFollowsThePointerOnlyAtRest) {
    Bench bench;
    // Adds a camera to the bench, because the pointer position below is computed through
    // Camera::Main().
    bench.Load("Camera: {}");
    const Engine::SceneObject& eye = bench.Part("Body/Head/Face/Brow/LeftEye");
    const Vector2 rest = eye.LocalPosition();
    // Two, because both eyes have to show the blink sprite at once.
    const auto blinks = [&bench] { return bench.Wears("faces/eye-blink") == 2; };

    // The mouse event carries a screen position, so the world point (4, 1), to the right of the
    // face, is converted first.
    const Vector2 toTheRight = Engine::Camera::Main()->WorldToScreenPoint({4, 1});
    Engine::Input::Queue(Engine::ControlEvent{Engine::Control::MousePosition, toTheRight});
    EXPECT_TRUE(bench.RunUntil(blinks, 6));
    EXPECT_NEAR(eye.LocalPosition().x - rest.x, 0.012F, 0.001F);

    bench.Drop("Nat", "Left");
    // Here the wait has to run out: no blink may occur in the whole span, and the eye must be back
    // exactly at its resting place, although the pointer has not moved.
    EXPECT_FALSE(bench.RunUntil(blinks, 6));
    EXPECT_EQ(eye.LocalPosition(), rest);
}

TEST(Face, OfAFigureSurvivesBeingHidden) {
    Testing::GameApp app;
    Engine::SceneObject& figure = app.Load("{template: people/story/nat, active: false}");
    // The state is set while the figure has never been active. It must appear on first showing and
    // still be there after the figure is hidden and shown again.
    figure.GetComponent<People::BaseDresser>()->SetFaceState(FaceState::TalkHappy_D);
    for (const bool shown : {true, false, true}) {
        figure.SetActive(shown);
        app.Step(2);
    }
    EXPECT_EQ(app.Find<Engine::Animator>("Face").CurrentState(), "TalkHappy_D");
    EXPECT_LT(app.Find("LeftEye").LocalPosition().x, 0);
}

TEST(Elements, OfAnActionAppearOnceAndLeaveWithIt) {
    Bench bench({"chatterbox"}, {"chatterbox"});
    bench.Drop("Nat", "Left");
    bench.Drop("Val", "Right");
    // Makes sure that two actions really are at work; with just one, a single chatter sign would
    // prove nothing about duplicates.
    ASSERT_EQ(bench.Nat().GetActions().size(), 2U);
    EXPECT_EQ(bench.Wears("signs/chatter"), 1);
    bench.Lift("Nat");
    EXPECT_EQ(bench.Wears("signs/chatter"), 0);
}

TEST(Elements, OfTraitsAreSwappedWithThem) {
    Bench bench({"hat", "window"});
    bench.Step();
    EXPECT_EQ(bench.Wears("headwear/tall-hat"), 1);
    People::TraitExtra popcorn;
    popcorn.Trait = GetAsset<People::Traits::Trait>("traits/popcorn");
    // The swap replaces the whole list, so the hat must vanish in the same step that brings the
    // popcorn.
    bench.Nat().SwapTraits({popcorn});
    bench.Step();
    EXPECT_EQ(bench.Wears("headwear/tall-hat"), 0);
    EXPECT_EQ(bench.Wears("props/popcorn"), 1);
}

TEST(Elements, WakingASleeperEarnsTheAchievement) {
    Bench bench({"sleep"}, {"music"});
    const Engine::Ref wakeUp = GetAsset<Achievements::AchievementConfig>("achievements/wake-up");
    bench.Drop("Nat", "Left");
    EXPECT_FALSE(wakeUp->Completed());
    // The sleeper is seated first and the music arrives second, so the achievement has to come
    // from the disturbance and not from falling asleep.
    bench.Drop("Val", "Right");
    EXPECT_TRUE(wakeUp->Completed());
}

TEST(Elements, KidsHaveCheeksAndShoesOfTheirOwn) {
    // The age limit lies between 12 and 13. Each age wears one kind of cheek only: at 12 two kid
    // cheeks and 2 - 2 = 0 plain ones, at 13 none and 2 - 0 = 2.
    for (const auto& [age, pairs] : {std::pair{12, 2}, {13, 0}}) {
        Bench bench;
        bench.Nat().SetNameAndAge("Nat", age);
        bench.Step();
        EXPECT_EQ(bench.Wears("faces/cheek-kid"), pairs) << age;
        EXPECT_EQ(bench.Wears("outfits/kid-shoe"), pairs) << age;
        EXPECT_EQ(bench.Wears("faces/cheek"), 2 - pairs) << age;
    }
}

TEST(Elements, TheHornAndItsBlastStayInStep) {
    Testing::GameApp app;
    app.Load("template: people/elements/horn");
    // Ten rounds of 3.22 plus 2.4 make 34.6 seconds, long enough for a small difference between
    // the two animations to add up. At that moment both must be at rest, and 0.2 seconds later
    // both must have moved.
    app.Run(10 * 3.22F + 2.4F);
    EXPECT_EQ(app.Find("Blast").LocalScale(), Vector2{});
    EXPECT_NEAR(app.Find("Horn").LocalScale().x, 1, 1e-4);
    app.Run(0.2F);
    EXPECT_GT(app.Find("Blast").LocalScale().x, 0);
    EXPECT_GT(std::abs(app.Find("Horn").LocalScale().x - 1), 0.01);
}

TEST(Body, DancesInItsSeatAndSitsStillAgainAfterwards) {
    Bench bench;
    bench.Drop("Nat", "Left");
    bench.Nat().Dance();
    bench.Step(3);
    EXPECT_EQ(bench.Pose(), "SeatedSway");
    bench.Nat().StopDance();
    bench.Step(3);
    EXPECT_EQ(bench.Pose(), "Seated");
}

TEST(Body, SwaysExceptWhileCarried) {
    Bench bench;
    const Engine::SceneObject& body = bench.Part("Body");
    const Engine::SceneObject& head = bench.Part("Body/Head");
    const Vector2 headRest = head.LocalPosition();
    // The head counts as bobbing once it is more than 0.01 below the height it had before anyone
    // was seated.
    const auto bobs = [&] { return head.LocalPosition().y < headRest.y - 0.01F; };

    bench.Drop("Nat", "Left");
    EXPECT_TRUE(bench.RunUntil(bobs, 2));
    bench.Lift("Nat");
    EXPECT_FALSE(bench.RunUntil(bobs, 2));
    // While carried, the body must be back at its exact neutral transform, not merely stopped
    // somewhere in mid-sway. Seating Nat again then shows that the sway resumes.
    EXPECT_EQ(body.LocalPosition(), Vector2{});
    EXPECT_EQ(body.LocalRotation(), 0);
    EXPECT_EQ(body.LocalScale(), (Vector2{1, 1}));
    bench.Drop("Nat", "Left");
    EXPECT_TRUE(bench.RunUntil(bobs, 2));
}

TEST(PeopleConfig, ClampsOnlyFractionsAndTreatsAnEmptyRangeAsFull) {
    using People::PeopleConfig;
    // The integer overload may exceed 1, as 15 in 0 to 10 gives 1.5, while the float overload
    // stops at 1. A range from 3 to 3 would divide by zero, so it counts as full. A score of 9 out
    // of 10 normalizes to 0, not 0.9.
    EXPECT_EQ(PeopleConfig::NormalizeValue(15, 0, 10), 1.5F);
    EXPECT_EQ(PeopleConfig::NormalizeValue(15.0F, 0.0F, 10.0F), 1);
    EXPECT_EQ(PeopleConfig::NormalizeValue(0, 3, 3), 1);
    EXPECT_EQ(PeopleConfig::GetNormalizedScoreValue(9, 0, 10), 0);
    EXPECT_EQ(PeopleConfig::GetNormalizedScoreValue(0, 3, 3), 1);
}

}  // namespace
