/*
 * Remembers a size and a mode and leaves the rest of the `Window` interface without effect. What
 * `SetResolution` is given shows in `Size` and `Mode` at once, unchecked against `Resolutions`.
 */
#pragma once

#include "engine/System/Window.h"

namespace Engine {

/// A window with a size but no picture, for running the game without a display.
class HeadlessWindow final : public Window {
public:
    static constexpr Vector2Int DefaultSize{1920, 1080};

    explicit HeadlessWindow(Vector2Int size = DefaultSize) : _size(size) {}

    Vector2Int Size() const override { return _size; }
    FullScreenMode Mode() const override { return _mode; }
    void SetResolution(Vector2Int size, FullScreenMode mode) override {
        _size = size;
        _mode = mode;
    }

    // The pretend desktop keeps the default size whatever size the window was made with or set to,
    // and the last entry of `Resolutions` matches it.
    Vector2Int SystemSize() const override { return DefaultSize; }
    std::vector<Vector2Int> Resolutions() const override { return {{1280, 720}, {1680, 1050}, DefaultSize}; }

    bool HasGraphics() const override { return false; }
    void SetVSyncCount(int) override {}
    void Present() override {}

    void SetCursorVisible(bool) override {}
    void WarpCursor(Vector2) override {}

    bool OpenLink(const std::string&) override { return false; }

private:
    Vector2Int _size;
    FullScreenMode _mode = FullScreenMode::Windowed;
};

}  // namespace Engine
