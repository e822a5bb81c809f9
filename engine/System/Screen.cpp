/*
 * Forwards questions about size, mode and resolutions to the current `Window`, and keeps what a
 * `Window` cannot be asked for in `ScreenState`: the frame rate settings and the last announced
 * size and mode. `Update` compares those with the window to decide whether `Resized` fires, so a
 * change is noticed by polling, whether the game or the desktop made it.
 */
#include "engine/System/Screen.h"

#include "engine/Core/Global.h"
#include "engine/System/HeadlessWindow.h"

namespace Engine::Screen {
namespace {

/// Some drivers ignore v-sync, and none waits for a hidden window.
constexpr int FastestDisplayRate = 360;

struct ScreenState {
    // The size and mode found when this state is made count as announced, so they do not fire
    // `Resized` themselves.
    Vector2Int announcedSize = GetWindow().Size();
    FullScreenMode announcedMode = GetWindow().Mode();
    Signal<> resized;
    int vSyncCount = 1;
    int targetFrameRate = NoFrameLimit;
};

}  // namespace

Window& GetWindow() {
    Globals& globals = Globals::Current();
    Window* provided = globals.Find<Window>();
    return provided ? *provided : globals.Provide<Window>(std::make_shared<HeadlessWindow>());
}

bool HasGraphics() {
    return GetWindow().HasGraphics();
}

int Width() {
    return GetWindow().Size().x;
}

int Height() {
    return GetWindow().Size().y;
}

Vector2 Size() {
    return GetWindow().Size().ToVector2();
}

Signal<>& Resized() {
    return Global<ScreenState>().resized;
}

FullScreenMode Mode() {
    return GetWindow().Mode();
}

void SetMode(FullScreenMode mode) {
    SetResolution(GetWindow().Size(), mode);
}

void SetResolution(Vector2Int size, FullScreenMode mode) {
    GetWindow().SetResolution(size, mode);
}

std::vector<Vector2Int> Resolutions() {
    return GetWindow().Resolutions();
}

Vector2Int SystemSize() {
    return GetWindow().SystemSize();
}

int VSyncCount() {
    return Global<ScreenState>().vSyncCount;
}

void SetVSyncCount(int count) {
    Global<ScreenState>().vSyncCount = count;
    GetWindow().SetVSyncCount(count);
}

int TargetFrameRate() {
    return Global<ScreenState>().targetFrameRate;
}

void SetTargetFrameRate(int framesPerSecond) {
    Global<ScreenState>().targetFrameRate = framesPerSecond;
}

// With a v-sync count of 1 and a target of 60 this gives 360, a mere ceiling; with a count of 0 it
// gives 60, or -1 when no target was set.
int FrameLimit() {
    return VSyncCount() > 0 ? FastestDisplayRate : TargetFrameRate();
}

void Update() {
    auto& state = Global<ScreenState>();
    if (state.announcedSize == GetWindow().Size() && state.announcedMode == Mode()) return;
    // Stored before the signal fires, so that a size which a handler sets in turn differs from it
    // and is announced by a later `Update`.
    state.announcedSize = GetWindow().Size();
    state.announcedMode = Mode();
    state.resized.Fire();
}

}  // namespace Engine::Screen
