#pragma once

#include <gtest/gtest.h>

#include "engine/Input/Input.h"
#include "engine/Widgets/RectTransform.h"
#include "tests/Support/TestApp.h"

namespace Engine {

/// A camera, an event system and a canvas that covers the screen.
class CanvasFixture : public testing::Test {
protected:
    explicit CanvasFixture(Testing::TestApp::Setup setup = {}) : app(std::move(setup)) {}

    /// `children` is a YAML map in braces.
    void Show(const std::string& children) {
        app.Load(R"({name: Scene, PlayerInput: {schemes: input/schemes},
            EventSystem: {point: input/point, click: input/click, scroll: input/scroll, navigate: input/navigate,
                          submit: input/submit, cancel: input/cancel},
            children: {Eye: {position: [3, -100], Camera: {size: 5.4}},
                       Canvas: {Canvas: {camera: Eye}, CanvasScaler: {}, GraphicRaycaster: {}, children: )" +
                 children + "}}}");
        app.Step(2);
    }

    /// Left, bottom, right and top in whole canvas units from the middle.
    std::array<int, 4> Box(const std::string& name) const {
        const Rect world = app.Find<RectTransform>(name).WorldRect();
        const auto& canvas = app.Find<RectTransform>("Canvas");
        const Vector2 min = canvas.WorldToLocal(world.min);
        const Vector2 max = canvas.WorldToLocal(world.max);
        return {RoundToInt(min.x), RoundToInt(min.y), RoundToInt(max.x), RoundToInt(max.y)};
    }

    void Send(const ControlEvent& event) {
        Input::Queue(event);
        app.Step();
    }
    /// In canvas units from the middle of a 1920x1080 screen.
    void PointAt(Vector2 point) { Send({Control::MousePosition, point + Vector2{960, 540}}); }
    void Push(Control button) {
        Send(ControlEvent::Press(button));
        Send(ControlEvent::Release(button));
    }
    void Drag(Vector2 from, Vector2 to) {
        PointAt(from);
        Send(ControlEvent::Press(Control::MouseLeft));
        PointAt(to);
        Send(ControlEvent::Release(Control::MouseLeft));
    }
    void Click(Vector2 point) { Drag(point, point); }

    Testing::TestApp app;
};

}  // namespace Engine
