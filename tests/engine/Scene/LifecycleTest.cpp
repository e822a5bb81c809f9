/*
 * Records the order in which components get their hooks and routines resume. Diarists append to
 * one global Diary, and TakeDiary hands over the text and empties it, so an expectation covers
 * what happened since the last look. The fixture registers Diarist during the app's setup because
 * the scenes name it in YAML. The routine tests disable the component, which keeps the letters for
 * enabling, starting and updating out of the diary.
 */
#include <gtest/gtest.h>

#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

struct Diary {
    std::string text;
};

std::string TakeDiary() {
    return std::exchange(Global<Diary>().text, {});
}

/// Writes its object's name and a letter for each hook.
class Diarist : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("order", _order);
        fields.Optional("quits", _quits);
    }
    int CreationOrder() const override { return _order; }
    void Note(std::string_view what) const { Global<Diary>().text += Format("{0}{1} ", Owner().Name(), what); }

private:
    void OnCreate() override {
        Note("C");
        // Destroying the owner this early means no enable, start or update follows; the X still
        // comes, at the end of the frame.
        if (_quits) Owner().Destroy();
    }
    void OnEnable() override { Note("E"); }
    void OnStart() override { Note("S"); }
    void OnUpdate() override { Note("U"); }
    void OnDisable() override { Note("D"); }
    void OnDestroy() override { Note("X"); }

    int _order = 0;
    bool _quits = false;
};

struct Lifecycle : testing::Test {
    Testing::TestApp app{[](Application&) { Global<TypeRegistry>().Add<Diarist>(); }};
};

TEST_F(Lifecycle, CreatesInDeclaredOrderBeforeAnyStartAndLeavesTheInactiveAlone) {
    SceneObject& root = app.Load(R"(
children:
  a: {Diarist: {}}
  b: {Diarist: {order: -1}}
  c: {Diarist: {}, active: false}
  d: {Diarist: {enabled: false}}
  e: {Diarist: {quits: true}})");
    app.Step();
    // b leads because of its order of -1. Enabling follows creation object by object, while starts
    // wait for the frame. The disabled d is created all the same, the inactive c is not.
    EXPECT_EQ(TakeDiary(), "bC bE aC aE dC eC bS aS bU aU eX ");

    root.Destroy();
    EXPECT_EQ(TakeDiary(), "");
    app.Step();
    // Destroy waits for the frame, so the objects get one more update first. c was not created and
    // therefore has no X.
    EXPECT_EQ(TakeDiary(), "bU aU aD bD aX bX dX ");
}

TEST_F(Lifecycle, ReparentingActivatesAndKeepsThePlaceInTheWorld) {
    app.Load(R"(
children:
  hidden: {active: false, position: [1, 0], children: {a: {Diarist: {}, position: [1, 2]}}}
  turned: {rotation: 180, scale: 2})");
    SceneObject& a = app.Find("a");
    a.SetParent(&app.Find("turned"));
    EXPECT_EQ(TakeDiary(), "aC aE ");
    // The world position was (1, 0) + (1, 2) = (2, 2). Halved and turned back by 180 degrees, it
    // is (-1, -1) under the new parent.
    EXPECT_LT(Distance(a.Position(), {2, 2}), 1e-5F);
    EXPECT_LT(Distance(a.LocalPosition(), {-1, -1}), 1e-5F);
    EXPECT_EQ(a.Rotation(), 0);
    EXPECT_EQ(a.Scale(), (Vector2{1, 1}));
}

TEST_F(Lifecycle, UnloadingSparesWhatIsKeptAcrossScenes) {
    app.Load("children: {a: {Diarist: {}}, b: {Diarist: {}}}");
    World::KeepAcrossScenes(app.Find("a"));
    TakeDiary();
    Global<World>().UnloadScene();
    EXPECT_EQ(TakeDiary(), "bD bX ");
}

Routine Pause(const Diarist* diarist) {
    co_await Seconds{0.5F};
    diarist->Note("time");
}

Routine WaitEveryWay(const Diarist* diarist) {
    diarist->Note("begin");
    co_await EndOfFrame{};
    diarist->Note("end");
    co_await EndOfFrame{};
    diarist->Note("end");
    co_await NextFrame{};
    diarist->Note("frame");
    co_await Pause(diarist);
    diarist->Note("done");
}

TEST_F(Lifecycle, RoutinesWaitForFramesWhilePausedButNotForGameTime) {
    Diarist& diarist = *app.Load("{name: r, Diarist: {enabled: false}}").GetComponent<Diarist>();
    Time::SetScale(0);
    const RoutineHandle routine = diarist.StartRoutine(WaitEveryWay(&diarist));
    // The first entry is written before any step, as StartRoutine runs the routine up to its first
    // wait. An EndOfFrame awaited at the end of a frame means the end of the next one, so the two
    // come a step apart. The last entry is empty because the nested Pause waits for game time.
    for (const char* expected : {"rC rbegin ", "rend ", "rend ", "rframe ", ""}) {
        EXPECT_EQ(TakeDiary(), expected);
        app.Step();
    }
    app.Run(1);
    EXPECT_EQ(TakeDiary(), "");
    Time::SetScale(1);
    app.Run(0.6F);
    EXPECT_EQ(TakeDiary(), "rtime rdone ");
    EXPECT_FALSE(routine.IsRunning());
}

TEST_F(Lifecycle, RoutinesEndWithTheirObjectsActivityEvenIfItComesBack) {
    SceneObject& object = app.Load("{name: r, Diarist: {enabled: false}}");
    Diarist& diarist = *object.GetComponent<Diarist>();
    diarist.StartRoutine(Pause(&diarist));
    object.SetActive(false);
    diarist.StartRoutine(WaitEveryWay(&diarist));
    object.SetActive(true);
    app.Run(1);
    // Deactivation ended the first routine for good, and the second, started on an inactive
    // object, did not even reach its "begin".
    EXPECT_EQ(TakeDiary(), "rC ");
}

Routine Fail() {
    // The wait makes the exception arise within a frame and not inside StartRoutine.
    co_await NextFrame{};
    throw std::runtime_error("tripped");
}

TEST_F(Lifecycle, AFailingRoutineIsLoggedAndTheFrameGoesOn) {
    Diarist& diarist = *app.Load("{name: r, Diarist: {enabled: false}}").GetComponent<Diarist>();
    diarist.StartRoutine(Fail());
    diarist.StartRoutine(Pause(&diarist));
    app.Run(1);
    EXPECT_EQ(app.TakeErrors(), std::vector<std::string>{"tripped"});
    EXPECT_EQ(TakeDiary(), "rC rtime ");
}

}  // namespace
}  // namespace Engine
