/*
 * Plays a user with mouse and keyboard on small canvases and checks which control reacts. The
 * inherited fixture builds the scene and sends input one event per frame, in canvas units from the
 * middle of the screen. Clicks are collected as button names in one string, which TakeClicks
 * returns and empties, so order and repeats show up as well. Keyboard tests read the selected
 * object from the event system.
 */
#include "engine/Widgets/Button.h"
#include "engine/Widgets/Canvas.h"
#include "engine/Widgets/EventSystem.h"
#include "engine/Widgets/GraphicRaycaster.h"
#include "engine/Widgets/ScrollRect.h"
#include "engine/Widgets/Slider.h"
#include "tests/engine/Widgets/CanvasFixture.h"

namespace Engine {
namespace {

class Controls : public CanvasFixture {
protected:
    void Listen(const std::vector<std::string>& buttons) {
        for (const std::string& name : buttons) {
            // The name is captured by copy because the callback outlives the loop and the caller's
            // list.
            app.Find<Button>(name).Clicked.Register(&app, [this, name] { _clicks += name; });
        }
    }
    std::string TakeClicks() { return std::exchange(_clicks, {}); }
    // Something must be selected when this is called.
    static std::string Focus() { return EventSystem::Current()->Selected()->Name(); }

private:
    std::string _clicks;
};

TEST_F(Controls, AClickGoesToTheFrontmostThingThatTakesHits) {
    Show(R"({Raised: {position: [-300, 0], Canvas: {sortingOrder: 1}, RectTransform: {size: 50}, Button: {}},
             Back: {RectTransform: {size: [800, 200]}, Button: {}},
             Front: {RectTransform: {size: 50}, Button: {}},
             Off: {position: [100, 0], RectTransform: {size: 50}, Button: {interactable: false}},
             Decoration: {position: [200, 0], RectTransform: {size: 50}, Image: {}},
             Cover: {position: [300, 0], RectTransform: {size: 50}, Image: {raycastTarget: true}},
             Shrunk: {scale: 0, RectTransform: {size: 50}, Button: {}},
             Window: {position: [-100, 0], RectTransform: {size: 20}, Mask: {},
                      children: {Masked: {RectTransform: {size: 80}, Button: {}}}}})");
    Listen({"Raised", "Back", "Front", "Off", "Shrunk", "Masked"});
    using Case = std::pair<float, std::string>;
    // Raised is listed before Back and wins by its sorting order alone. Off and Cover swallow the
    // click, Decoration lets it through to Back, and Shrunk has no area to hit. Masked reaches
    // from -140 to -60, but its mask shows just -110 to -90, so -130 belongs to Back.
    for (const auto& [x, clicked] : {Case{0, "Front"},
                                     {-300, "Raised"},
                                     {100, ""},
                                     {200, "Back"},
                                     {300, ""},
                                     {-100, "Masked"},
                                     {-130, "Back"},
                                     {500, ""}}) {
        Click({x, 0});
        EXPECT_EQ(TakeClicks(), clicked) << x;
    }

    // The press is on Front and the release over Back, which reaches up to 100, and neither counts
    // it as a click.
    Drag({0, 0}, {0, 80});
    EXPECT_EQ(TakeClicks(), "") << "released somewhere else";
    // The nested canvas of Raised has no raycaster of its own and falls silent together with the
    // outer one.
    app.Find<GraphicRaycaster>("Canvas").SetEnabled(false);
    Click({0, 0});
    Click({-300, 0});
    EXPECT_EQ(TakeClicks(), "");
}

TEST_F(Controls, AButtonMayDestroyItselfUnderThePointer) {
    Show("{Once: {RectTransform: {size: 100}, Button: {}}}");
    auto& button = app.Find<Button>("Once");
    button.Clicked.Register(&app, [&button] { button.Owner().Destroy(); });
    Click({0, 0});
    // The second click and the key arrive when the button is gone and must find neither a target
    // nor a stale selection.
    Click({0, 0});
    Push(Control::KeyDown);
    EXPECT_EQ(EventSystem::Current()->Selected(), nullptr);
}

TEST_F(Controls, TheFocusStepsToTheNearestUsableControlOrToTheOneNamed) {
    Show(R"({A: {RectTransform: &box {size: [200, 60]}, Button: {left: C}},
             Off: {position: [0, -100], RectTransform: *box, Button: {interactable: false}},
             Hud: {position: [0, -170], RectTransform: *box, Button: {navigation: none}},
             Hidden: {position: [0, -240], Canvas: {enabled: false}, RectTransform: *box, Button: {}},
             B: {position: [0, -320], RectTransform: *box, Button: {}},
             C: {position: [500, -100], RectTransform: *box, Button: {navigation: explicit, up: A}}})");
    Listen({"A"});
    app.Find<Button>("A").Select();
    app.Step();
    using Case = std::pair<Control, std::string>;
    // Down from A passes over Off, Hud and Hidden to B, and from B there is nothing further down.
    // C is explicit and names just its upper neighbour, so left does nothing there. A names C as
    // its left neighbour although C lies to the right.
    for (const auto& [key, focus] : {Case{Control::KeyDown, "B"},
                                     {Control::KeyDown, "B"},
                                     {Control::KeyRight, "C"},
                                     {Control::KeyLeft, "C"},
                                     {Control::KeyUp, "A"},
                                     {Control::KeyLeft, "C"},
                                     {Control::KeyUp, "A"}}) {
        Push(key);
        EXPECT_EQ(Focus(), focus);
    }

    Push(Control::KeyEnter);
    EventSystem::Current()->SetSendNavigationEvents(false);
    Push(Control::KeyEnter);
    Push(Control::KeyDown);
    // One A is the click from the first Enter, the other the focus. With navigation events off,
    // the second Enter and the arrow have no effect.
    EXPECT_EQ(TakeClicks() + Focus(), "AA");
}

TEST_F(Controls, ASliderFollowsDragsAndRepeatsHeldSteps) {
    Show(R"({Volume: {RectTransform: {size: [400, 40]}, Slider: {handle: Handle, maxValue: 100, steps: 10},
                      children: {Handle: {RectTransform: {size: 40}}}}})");
    const auto& slider = app.Find<Slider>("Volume");
    Click({100, 0});
    // The track runs from -200 to 200, so 100 is (100 + 200) / 400 = 75 percent.
    EXPECT_NEAR(slider.Value(), 75, 0.01F);
    // The handle is gripped 15 to the right of its centre and keeps that distance: the pointer at
    // 15 puts the centre at 0, the middle. The height of the pointer does not matter.
    Drag({115, 0}, {15, 300});
    EXPECT_NEAR(slider.Value(), 50, 0.01F) << "the handle does not jump under the pointer";

    Push(Control::KeyLeft);
    EXPECT_NEAR(slider.Value(), 40, 0.01F);
    Send(ControlEvent::Press(Control::KeyRight));
    // Holding the key repeats steps of 100 / 10 = 10, and the six from 40 to 100 fit into the two
    // seconds. Further repeats stop at the maximum.
    app.Run(2);
    EXPECT_EQ(slider.Value(), 100);
    // The centre of the handle goes to the very end of the track: 200 - 40 / 2 = 180.
    EXPECT_EQ(Box("Handle")[0], 180);
}

TEST_F(Controls, DraggingAListScrollsItWithinItsEndsAndClicksNothing) {
    Show(R"({List: {RectTransform: {size: 200}, Mask: {}, ScrollRect: {content: Long, notchDistance: 50},
                    children: {Long: {RectTransform: {anchor: fill-top, size: [0, 600]}, Button: {}}}}})");
    Listen({"Long"});
    const auto& list = app.Find<ScrollRect>("List");
    Drag({0, -50}, {30, 50});
    // The content is 600 - 200 = 400 longer than the view and starts at the top, which is 1.
    // Dragging up by 100 takes off a quarter. The sideways part of the drag is ignored, as the
    // left edge shows.
    EXPECT_NEAR(list.NormalizedPosition().y, 0.75F, 0.001F);
    EXPECT_EQ(Box("Long")[0], -100);
    Send({Control::MouseScroll, {0, -2}});
    // Two notches of 50 are another 100.
    EXPECT_NEAR(list.NormalizedPosition().y, 0.5F, 0.001F);
    Drag({0, 90}, {0, -500});
    // The drag of 590 goes far beyond the 200 left to the top and stops there.
    EXPECT_NEAR(list.NormalizedPosition().y, 1, 0.001F);
    EXPECT_EQ(TakeClicks(), "");

    // A movement of 4 is too short to become a drag, so the button under the pointer still gets
    // its click.
    Drag({0, 0}, {0, 4});
    EXPECT_EQ(TakeClicks(), "Long") << "a shaky click is still a click";
}

}  // namespace
}  // namespace Engine
