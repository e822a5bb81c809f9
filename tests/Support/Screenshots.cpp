/*
 * Gives an application an offscreen window and turns its screen into a bitmap or a PNG file. The
 * setup suspends the renderer, so a picture comes from asking for one, not from stepping.
 */
#include "tests/Support/Screenshots.h"

#include <filesystem>

#include "engine/Graphics/Renderer.h"
#include "engine/System/DesktopWindow.h"
#include "engine/System/Files.h"
#include "engine/System/Screen.h"

namespace Testing {

using namespace Engine;

TestApp::Setup WithGraphics(Vector2Int size) {
    return [size](Application& application) {
        DesktopWindow::UseOffscreenDisplay();
        application.Provide<Window>(std::make_shared<DesktopWindow>("Test", size));
        Renderer::SetSuspended(true);
    };
}

Bitmap Screenshot() {
    return Renderer::ReadScreen({0, 0, Screen::Width(), Screen::Height()});
}

void SaveScreenshot(const std::string& path) {
    const std::vector<std::uint8_t> file = Screenshot().EncodeToPng();
    // Made absolute first, because a bare name such as "a.png" has an empty parent path.
    Files::CreateFolder(std::filesystem::absolute(path).parent_path());
    Files::WriteSafely(path, std::string(file.begin(), file.end()));
}

}  // namespace Testing
