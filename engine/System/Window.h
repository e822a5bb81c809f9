#pragma once

#include <string>
#include <vector>

#include "engine/Core/Math.h"

namespace Engine {

enum class FullScreenMode { ExclusiveFullScreen, FullScreenWindow, MaximizedWindow, Windowed };

/// What the game is shown in. Sizes and points are in pixels, from the bottom left corner.
class Window {
public:
    virtual ~Window() = default;

    virtual Vector2Int Size() const = 0;
    virtual FullScreenMode Mode() const = 0;
    /// The new size may take a few frames to show in `Size`.
    virtual void SetResolution(Vector2Int size, FullScreenMode mode) = 0;

    /// The size of the desktop on the window's display.
    virtual Vector2Int SystemSize() const = 0;
    /// The sizes on offer in the present mode. Smallest first; a size is listed once for each of its refresh rates.
    virtual std::vector<Vector2Int> Resolutions() const = 0;

    /// Whether an OpenGL ES 3 context is current.
    virtual bool HasGraphics() const = 0;
    virtual void SetVSyncCount(int count) = 0;
    virtual void Present() = 0;

    virtual void SetCursorVisible(bool visible) = 0;
    virtual void WarpCursor(Vector2 position) = 0;

    /// Hands a link to the system's handler; false if there is none.
    virtual bool OpenLink(const std::string& url) = 0;
};

}  // namespace Engine
