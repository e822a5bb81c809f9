#pragma once

#include <string>

#include "engine/Graphics/Bitmap.h"
#include "tests/Support/TestApp.h"

namespace Testing {

/// A setup that gives the application a window in memory. Frames are drawn only when they are looked at, so stepping
/// stays as quick as without one.
TestApp::Setup WithGraphics(Engine::Vector2Int size = {1920, 1080});

/// Draws the world as it stands.
Engine::Bitmap Screenshot();
/// The same as a PNG file, in a folder that is made if need be.
void SaveScreenshot(const std::string& path);

}  // namespace Testing
