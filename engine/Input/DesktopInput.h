#pragma once

#include <memory>

namespace Engine {

class Window;

/// Feeds the input queue from the desktop's mouse, keyboard, touch screen, pen and gamepads, and drives the
/// gamepad's motors.
class DesktopInput {
public:
    explicit DesktopInput(const Window& window);
    ~DesktopInput();

    /// Call before each frame.
    void Poll();

private:
    class Translator;
    std::unique_ptr<Translator> _translator;
};

}  // namespace Engine
