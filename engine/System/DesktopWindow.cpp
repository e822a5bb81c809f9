/*
 * Wraps an SDL window and its OpenGL ES context. Construction starts the video system, opens the
 * window and then creates the context; destruction runs the other way round, and a failure at any
 * of these steps throws DeviceError. Mode is read back from SDL's flags, not stored, and
 * SetResolution relies on it to notice when the window leaves the windowed state and its size must
 * be remembered. Display picks the monitor that sizes, modes and centring refer to.
 */
#include "engine/System/DesktopWindow.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <utility>

#include <SDL.h>

#include "engine/Core/Log.h"
#include "engine/System/QuietTerminal.h"

namespace Engine {
namespace {

constexpr std::string_view OffscreenDriver = "offscreen";
constexpr Vector2Int MinimumSize{640, 360};
// Kept in ascending order: StartingSize takes the last one that fits, and the first also serves as
// the fallback when the desktop's size is unknown.
constexpr std::array<Vector2Int, 4> UsualSizes{{{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}}};

bool IsOffscreen(const char* driver) {
    return driver != nullptr && driver == OffscreenDriver;
}

Vector2Int DesktopSize(int display) {
    SDL_DisplayMode mode{};
    if (SDL_GetDesktopDisplayMode(display, &mode) != 0) return UsualSizes.front();
    return {mode.w, mode.h};
}

Vector2Int StartingSize() {
    const Vector2Int desktop = DesktopSize(0);
    Vector2Int best{std::min(desktop.x, UsualSizes.front().x), std::min(desktop.y, UsualSizes.front().y)};
    // The comparison is strict, to leave room around the window: a 1920x1080 desktop gets
    // 1600x900. On 1024x768 none fits, and the clamped 1024x720 from above stands.
    for (const Vector2Int size : UsualSizes)
        if (size.x < desktop.x && size.y < desktop.y) best = size;
    return best;
}

DeviceError NoGraphics() {
    return DeviceError(std::string("OpenGL ES 3 is not available: ") + SDL_GetError());
}

SDL_Window* OpenWindow(const std::string& title, Vector2Int size) {
    // SDL reads these attributes when it creates the window and the context, so they must be set
    // before either.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);

    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y,
                                          SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) throw NoGraphics();
    return window;
}

}  // namespace

DesktopWindow::Video::Video() {
    // Touches and the mouse are separate control schemes, so neither may pose as the other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    const QuietTerminal quiet;
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw DeviceError(std::string("No display: ") + SDL_GetError());

    // Without a display SDL quietly falls back to drawing into memory, which would be an invisible game.
    if (IsOffscreen(SDL_GetCurrentVideoDriver()) && !IsOffscreen(SDL_GetHint(SDL_HINT_VIDEODRIVER))) {
        // The destructor does not run for a constructor that throws, so the subsystem is shut down
        // here by hand.
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw DeviceError("No display: start the game from a graphical session.");
    }
}

DesktopWindow::Video::~Video() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

DesktopWindow::DesktopWindow(const std::string& title, std::optional<Vector2Int> size)
    : _window(OpenWindow(title, size.value_or(StartingSize())), SDL_DestroyWindow),
      _context(SDL_GL_CreateContext(_window.get()), SDL_GL_DeleteContext) {
    if (!_context) throw NoGraphics();
    // Only a window of our own choosing gets a minimum; a caller's explicit size may be smaller
    // than 640x360.
    if (!size) SDL_SetWindowMinimumSize(_window.get(), MinimumSize.x, MinimumSize.y);
    // Applies to the current context, which SDL_GL_CreateContext has just made current.
    SDL_GL_SetSwapInterval(1);
    SDL_StopTextInput();  // Otherwise an input method swallows the letter keys.
}

void DesktopWindow::UseOffscreenDisplay() {
    // Must come before a window is constructed, since the driver is chosen when video starts. The
    // override priority also beats an environment variable, and the hint tells Video that drawing
    // into memory is intended.
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, std::string(OffscreenDriver).c_str(), SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
}

bool DesktopWindow::CloseRequested() const {
    // This pumps events and only peeks at the queue, so the answer stays true until the quit event
    // is taken out.
    return SDL_QuitRequested();
}

bool DesktopWindow::IsMinimized() const {
    return (SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

Vector2Int DesktopWindow::Size() const {
    Vector2Int size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    // At least 1 each way, so that callers such as WarpCursor can divide by it.
    return {std::max(size.x, 1), std::max(size.y, 1)};
}

FullScreenMode DesktopWindow::Mode() const {
    const Uint32 flags = SDL_GetWindowFlags(_window.get());
    // The desktop flag contains the plain full-screen bit, so it is tested first and against its
    // whole mask. Otherwise both modes would look exclusive.
    if ((flags & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP)
        return FullScreenMode::FullScreenWindow;
    if (flags & SDL_WINDOW_FULLSCREEN) return FullScreenMode::ExclusiveFullScreen;
    return FullScreenMode::Windowed;
}

void DesktopWindow::SetResolution(Vector2Int size, FullScreenMode mode) {
    // Read before anything changes. Going from one full-screen mode to the other therefore keeps
    // the remembered window size.
    const bool wasWindowed = Mode() == FullScreenMode::Windowed;
    if (wasWindowed && mode != FullScreenMode::Windowed) {
        _windowedSize = Size();
        // Full screen is a request to the window manager; where there is none, this covers the display all the same.
        EnterWindowed(SystemSize());
    }
    switch (mode) {
        case FullScreenMode::ExclusiveFullScreen:
            EnterExclusiveFullScreen(size);
            break;
        case FullScreenMode::FullScreenWindow:
        // A maximized window is treated as a full-screen one, and Mode will report it as such; the
        // size is ignored for both.
        case FullScreenMode::MaximizedWindow:
            SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN_DESKTOP);
            break;
        // Coming from full screen on a 1920x1080 display, a request for 1920x1080 brings back the
        // remembered size instead; any other size is used as given.
        case FullScreenMode::Windowed:
            // A window as large as the display would have its title bar out of reach.
            EnterWindowed(!wasWindowed && size == SystemSize() ? _windowedSize : size);
            break;
    }
}

void DesktopWindow::EnterExclusiveFullScreen(Vector2Int size) {
    const SDL_DisplayMode wanted{.format = 0, .w = size.x, .h = size.y, .refresh_rate = 0, .driverdata = nullptr};
    SDL_DisplayMode closest{};
    // When no mode is large enough the answer is null, and full screen is tried with the display
    // mode the window already had.
    if (SDL_GetClosestDisplayMode(Display(), &wanted, &closest) != nullptr)
        SDL_SetWindowDisplayMode(_window.get(), &closest);
    if (SDL_SetWindowFullscreen(_window.get(), SDL_WINDOW_FULLSCREEN) != 0)
        Log::Warning("Cannot go full screen: {0}", SDL_GetError());
}

void DesktopWindow::EnterWindowed(Vector2Int size) {
    // The display is determined before the window changes, so that it ends up centred on the one
    // it was on.
    const auto centred = static_cast<int>(SDL_WINDOWPOS_CENTERED_DISPLAY(Display()));
    // Full screen and the maximised or minimised state are left first, so that the size and
    // position apply to an ordinary window.
    SDL_SetWindowFullscreen(_window.get(), 0);
    SDL_RestoreWindow(_window.get());
    SDL_SetWindowSize(_window.get(), size.x, size.y);
    SDL_SetWindowPosition(_window.get(), centred, centred);
}

int DesktopWindow::Display() const {
    // SDL answers a negative index on failure; the first display stands in then.
    return std::max(SDL_GetWindowDisplayIndex(_window.get()), 0);
}

Vector2Int DesktopWindow::SystemSize() const {
    return DesktopSize(Display());
}

std::vector<Vector2Int> DesktopWindow::Resolutions() const {
    const Vector2Int desktop = SystemSize();
    // This mode always covers the desktop, so there is no other size to offer.
    if (Mode() == FullScreenMode::FullScreenWindow) return {desktop};
    // The window may have been dragged to a size of its own.
    std::vector<Vector2Int> sizes{desktop, Size()};
    // Some displays list only their own size, although a window can be any of these.
    for (const Vector2Int size : UsualSizes)
        if (size.x <= desktop.x && size.y <= desktop.y) sizes.push_back(size);
    for (int index = 0; index < SDL_GetNumDisplayModes(Display()); ++index) {
        SDL_DisplayMode mode{};
        if (SDL_GetDisplayMode(Display(), index, &mode) == 0 && mode.w >= MinimumSize.x && mode.h >= MinimumSize.y)
            sizes.push_back({mode.w, mode.h});
    }
    // Ordered by width, then height. Equal sizes are kept: on a 1920x1080 display that size
    // appears at least twice.
    std::ranges::sort(sizes, {}, [](Vector2Int size) { return std::pair(size.x, size.y); });
    return sizes;
}

void DesktopWindow::SetVSyncCount(int count) {
    // The count is in display refreshes per swap: 0 does not wait, 1 waits for each refresh.
    SDL_GL_SetSwapInterval(count);
}

void DesktopWindow::Present() {
    SDL_GL_SwapWindow(_window.get());
}

void DesktopWindow::SetCursorVisible(bool visible) {
    SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE);
}

void DesktopWindow::WarpCursor(Vector2 position) {
    // The window's own coordinates run downwards, and are coarser than pixels on a dense display.
    Vector2Int points;
    SDL_GetWindowSize(_window.get(), &points.x, &points.y);
    // With 1280 points across 2560 pixels the ratio is 0.5, so a pixel position of (1000, 200) in
    // a window 720 points high becomes (500, 620). The one ratio serves both axes.
    const float pointsPerPixel = static_cast<float>(points.x) / static_cast<float>(Size().x);
    SDL_WarpMouseInWindow(_window.get(), static_cast<int>(position.x * pointsPerPixel),
                          points.y - static_cast<int>(position.y * pointsPerPixel));
}

bool DesktopWindow::OpenLink(const std::string& url) {
    return SDL_OpenURL(url.c_str()) == 0;
}

}  // namespace Engine
