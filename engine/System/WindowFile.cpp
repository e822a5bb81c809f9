/*
 * Stores width, height and mode number as one line of text, such as "1280 720 3" for a window, and
 * applies them again only after checking them.
 */
#include "engine/System/WindowFile.h"

#include <fstream>
#include <system_error>

#include "engine/Core/Format.h"
#include "engine/Core/Log.h"
#include "engine/System/Files.h"
#include "engine/System/Window.h"

namespace Engine::WindowFile {

void Restore(Window& window, const std::string& path) {
    Vector2Int size;
    unsigned modeNumber = 0;
    std::ifstream file(path);
    if (!(file >> size.x >> size.y >> modeNumber)) return;
    // `Windowed` is the last mode, so this keeps the cast below within the enum.
    if (modeNumber > static_cast<unsigned>(FullScreenMode::Windowed)) return;

    const auto mode = static_cast<FullScreenMode>(modeNumber);
    const Vector2Int display = window.SystemSize();
    const bool fits = size.x > 0 && size.y > 0 && size.x <= display.x && size.y <= display.y;
    // A saved 1920 by 1080 is dropped on a 1280 by 720 desktop. Values already in force cause no
    // needless change of resolution.
    if (fits && (size != window.Size() || mode != window.Mode())) window.SetResolution(size, mode);
}

void Save(const Window& window, const std::string& path) {
    const Vector2Int size = window.Size();
    try {
        Files::WriteSafely(path, Format("{0} {1} {2}\n", size.x, size.y, static_cast<int>(window.Mode())));
    } catch (const std::system_error& failure) {
        Log::Warning("The window's size is not saved: {0}", failure.what());
    }
}

}  // namespace Engine::WindowFile
