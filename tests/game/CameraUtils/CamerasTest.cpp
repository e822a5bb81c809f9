/*
 * Checks how the level cameras fit the window, follow the vehicle and react to pinches and
 * dialogs. A plain test loads them at several window sizes. The fixture loads them once beside a
 * movable fake vehicle, and its tests send touch input, fire events and set flags, then run the
 * app and read the camera's position and size.
 */
#include <gtest/gtest.h>

#include "engine/Graphics/Camera.h"
#include "engine/Input/Input.h"
#include "engine/System/Screen.h"
#include "engine/Widgets/CanvasScaler.h"
#include "game/Bus/BusLocator.h"
#include "game/CameraUtils/LetterBoxer.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace CameraUtils {
namespace {

using namespace Engine;

constexpr float WideSize = 5.3F;
constexpr float DialogSize = 5;
constexpr float MoveDistance = 0.4F;
constexpr float Transition = 0.3F;

void Resize(Vector2Int size) {
    Screen::SetResolution(size, FullScreenMode::Windowed);
}

TEST(ScreenFitting, KeepsThePictureWithinTheSupportedShapes) {
    struct Case {
        Vector2Int screen;
        PixelRect viewport;
        float ratio;
        float size;
        float match;
    };
    // Shapes are held between 1.6 and about 2.389. 1600x1200 is too tall, so the picture gets 1600
    // / 1.6 = 1000 rows and bars of (1200 - 1000) / 2 = 100. 2000x800 is too wide, so side bars of
    // 44 leave 1912 columns.
    for (const auto& [screen, viewport, ratio, size, match] : {
             Case{{1600, 1200}, {0, 100, 1600, 1000}, 1.6F, 5.6F, 1},
             {{1680, 1050}, {0, 0, 1680, 1050}, 1.6F, 5.6F, 1},
             {{1920, 1080}, {0, 0, 1920, 1080}, 1.778F, 5.3F, 0.5F},
             {{2100, 900}, {0, 0, 2100, 900}, 2.333F, 5.3F, 0.5F},
             {{2000, 800}, {44, 0, 1912, 800}, 2.389F, 5.3F, 0.5F},
         }) {
        SCOPED_TRACE(screen.x);
        Testing::GameApp app;
        Resize(screen);
        app.Load(R"(children:
            Hud: {Canvas: {}, CanvasScaler: {}, CanvasScalerMatchWithOrHeightCalculator: {camera: .}}
            Cameras: {template: cameras/level})");
        for (const char* name : {"MainCamera", "UICamera"}) {
            EXPECT_EQ(app.Find<Camera>(name).PixelViewport(), viewport);
            EXPECT_EQ(app.Find<Camera>(name).Size(), size);
        }
        EXPECT_NEAR(LetterBoxer::TargetAspectRatio(), ratio, 0.001);
        EXPECT_EQ(app.Find<CanvasScaler>("Hud").MatchWidthOrHeight(), match);
        // There are bars exactly when the viewport's origin is off (0, 0), so the sum tells
        // whether this camera has anything to fill.
        EXPECT_EQ(app.Find<Camera>("Letter Boxer Camera").IsEnabled(), viewport.x + viewport.y > 0);
    }
}

/// A vehicle that a test puts where it likes.
class Trolley final : public Bus::BusEngine {
public:
    float speed = 0;

    float CurrentVelocity() const override { return speed; }
    float VelocityPercentage() const override { return speed; }
    float NormalizedVelocity() const override { return speed; }

private:
    // The vehicle enters itself in the shared locator asset, which is how the cameras can follow
    // it without a reference from the test.
    void OnCreate() override { GetAsset<Bus::BusLocator>("locators/bus").SetBusEngine(*this); }
};

class LevelCameras : public testing::Test {
protected:
    LevelCameras() { _app.Step(); }

    /// Puts two fingers down 400 pixels apart, moves the second by `travel` and lifts both.
    void Pinch(float travel) {
        for (const ControlEvent& event :
             {ControlEvent{Control::TouchPosition, {500, 500}}, ControlEvent::Press(Control::TouchPress),
              ControlEvent{Control::SecondTouchPosition, {900, 500}}, ControlEvent::Press(Control::SecondTouchPress),
              ControlEvent{Control::SecondTouchPosition, {900 + travel, 500}},
              ControlEvent::Release(Control::SecondTouchPress), ControlEvent::Release(Control::TouchPress)}) {
            // A frame passes after each event, so the presses, the move and the releases arrive
            // one at a time.
            Input::Queue(event);
            _app.Step();
        }
    }

    void Focus(Vector2 point) {
        GetAsset<Events::VectorEvent>("events/new-focused-position").Fire(point);
        _app.Run(Transition);
    }

    Vector2 Position() const { return _camera.Owner().Position(); }

    Testing::GameApp _app;
    // Members initialise in order, so the vehicle exists before the cameras load. At x -1 it puts
    // the camera at 0, because the camera keeps 1 unit ahead of it.
    Trolley& _trolley = _app.Load("position: [-1, 0]").AddComponent<Trolley>();
    Camera& _camera = *_app.Load("template: cameras/level").Find("MainCamera")->GetComponent<Camera>();
    Camera& _uiCamera = _app.Find<Camera>("UICamera");
};

TEST_F(LevelCameras, RefitWhenTheWindowIsResized) {
    Resize({1600, 1200});
    _app.Step();
    EXPECT_EQ(_uiCamera.PixelViewport(), (PixelRect{0, 100, 1600, 1000}));
    // The size stays at 5.3 after a resize, although loading at this same shape gives 5.6.
    EXPECT_EQ(_camera.Size(), WideSize);
}

TEST_F(LevelCameras, FollowTheVehicleAndLookAheadOnlyGoingForwards) {
    _trolley.Owner().SetPosition({9, 0});
    // The lead is 1 plus 0.9 times a forward speed: 9 + 1 + 0.45 = 10.45 at speed 0.5. A speed of
    // -1 adds nothing.
    for (const auto& [speed, x] : {std::pair{0.0F, 10.0F}, {0.5F, 10.45F}, {-1.0F, 10.0F}}) {
        _trolley.speed = speed;
        _app.Step();
        EXPECT_FLOAT_EQ(Position().x, x);
    }
}

TEST_F(LevelCameras, APinchZoomsOnlyWhileSeatingAndOnlyUntilTheStopIsCompleted) {
    int pinches = 0;
    Testing::Event("zoomed").Register(&_app, [&pinches] { ++pinches; });
    Pinch(100);
    EXPECT_EQ(_camera.Size(), WideSize);
    EXPECT_EQ(pinches, 1);

    Testing::Event("round-started").Fire();
    Pinch(-100);
    EXPECT_EQ(_camera.Size(), WideSize);
    // The zoom runs from 5.3 down to 4.8. About 13.7 pixels of travel take off 0.25, so the next
    // 100 pixels would overshoot and are stopped at 4.8.
    Pinch(1920.0F / 140);
    EXPECT_NEAR(_camera.Size(), 5.05, 0.001);
    Pinch(100);
    EXPECT_FLOAT_EQ(_camera.Size(), 4.8F);
    EXPECT_EQ(_uiCamera.Size(), WideSize);

    Testing::Event("complete-round").Fire();
    _app.Run(Transition);
    EXPECT_EQ(_camera.Size(), WideSize);
}

TEST_F(LevelCameras, ADialogZoomsInPansALittleAndHoldsTheVehicle) {
    Focus({5, 0});
    EXPECT_EQ(Position(), Vector2{}) << "no dialog is open";

    Testing::Flag("dialog-open").SetValue(true);
    // Pans are measured from where the camera stood before the dialog, not from the last pan: the
    // second case ends at x 0 although the first left the camera at 0.4. A far focus is cut to 0.4
    // units.
    for (const auto& [focus, pan] :
         {std::pair<Vector2, Vector2>{{10, 0}, {MoveDistance, 0}}, {{0, -0.2F}, {0, -0.2F}}, {{0, 0.2F}, {0, 0.3F}}}) {
        Focus(focus);
        EXPECT_LT(Distance(Position(), pan), 0.001) << focus.y;
    }
    EXPECT_EQ(_uiCamera.Size(), DialogSize);

    Testing::Flag("dialog-open").SetValue(false);
    // Closing the dialog does not free the vehicle at once; the flag comes back when the camera
    // has returned.
    EXPECT_FALSE(Testing::Flag("can-move-bus").Value());
    _app.Run(Transition);
    EXPECT_TRUE(Testing::Flag("can-move-bus").Value());
    EXPECT_EQ(_camera.Size(), WideSize);
}

TEST_F(LevelCameras, ADialogThatInterruptsTheReturnKeepsTheOldOriginAndTheVehicle) {
    _trolley.Owner().Destroy();  // With nothing to follow, only the return can put the camera back.
    Testing::Flag("dialog-open").SetValue(true);
    Focus({10, 0});
    Testing::Flag("dialog-open").SetValue(false);
    // The new dialog opens a third of the way into the return. Running a full second after that,
    // well past Transition, shows that the interrupted return does not free the vehicle or widen
    // the view later on.
    _app.Run(0.1F);
    Testing::Flag("dialog-open").SetValue(true);
    _app.Run(1);
    EXPECT_FALSE(Testing::Flag("can-move-bus").Value());
    EXPECT_EQ(_camera.Size(), DialogSize);

    Testing::Flag("dialog-open").SetValue(false);
    _app.Run(Transition);
    EXPECT_LT(Position().Length(), 0.001);
    EXPECT_TRUE(Testing::Flag("can-move-bus").Value());
}

}  // namespace
}  // namespace CameraUtils
