#pragma once

#include <vector>

#include "engine/Core/Signal.h"
#include "engine/System/Window.h"

/// The window as the game sees it, in pixels from the bottom left corner. An application that was given no `Window`
/// gets a headless one.
namespace Engine::Screen {

inline constexpr int NoFrameLimit = -1;

Window& GetWindow();
/// Whether an OpenGL ES 3 context is current.
bool HasGraphics();

int Width();
int Height();
Vector2 Size();
/// Fires at the start of a frame whose size or mode differs from the last one's, whoever changed it.
Signal<>& Resized();

FullScreenMode Mode();
void SetMode(FullScreenMode mode);
/// The size may take a few frames to show; a full-screen window keeps the desktop's.
void SetResolution(Vector2Int size, FullScreenMode mode);
/// Smallest first, possibly with repeats.
std::vector<Vector2Int> Resolutions();
Vector2Int SystemSize();

int VSyncCount();
void SetVSyncCount(int count);
int TargetFrameRate();
void SetTargetFrameRate(int framesPerSecond);
/// The rate to hold the frame loop to: the target, unless v-sync sets the pace.
int FrameLimit();

/// The first step of each frame.
void Update();

}  // namespace Engine::Screen
