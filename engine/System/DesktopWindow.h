#pragma once

#include <memory>
#include <optional>
#include <stdexcept>

#include "engine/System/Window.h"

struct SDL_Window;

namespace Engine {

/// A device that the game cannot run without is missing. The message is one line for the player.
class DeviceError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// A resizable window on the desktop, with a current OpenGL ES 3 context for as long as it lives.
class DesktopWindow final : public Window {
public:
    /// Without a size, takes the largest usual one that fits the desktop. Throws `DeviceError`.
    explicit DesktopWindow(const std::string& title, std::optional<Vector2Int> size = {});

    /// Makes later windows draw into memory, whether or not there is a display.
    static void UseOffscreenDisplay();

    /// The player closed the window, or the process was asked to end.
    bool CloseRequested() const;
    bool IsMinimized() const;

    Vector2Int Size() const override;
    FullScreenMode Mode() const override;
    void SetResolution(Vector2Int size, FullScreenMode mode) override;

    Vector2Int SystemSize() const override;
    std::vector<Vector2Int> Resolutions() const override;

    bool HasGraphics() const override { return true; }
    void SetVSyncCount(int count) override;
    void Present() override;

    void SetCursorVisible(bool visible) override;
    void WarpCursor(Vector2 position) override;

    bool OpenLink(const std::string& url) override;

private:
    /// Keeps the video system up until the window and its context are gone.
    struct Video {
        Video();
        ~Video();
    };

    int Display() const;
    void EnterExclusiveFullScreen(Vector2Int size);
    void EnterWindowed(Vector2Int size);

    Video _video;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    /// What to come back to from full screen.
    Vector2Int _windowedSize = Size();
};

}  // namespace Engine
