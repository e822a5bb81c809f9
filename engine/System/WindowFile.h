#pragma once

#include <string>

namespace Engine {
class Window;
}

/// Keeps the window's size and mode from one run to the next.
namespace Engine::WindowFile {

/// A file that is missing, damaged or made for a larger display leaves the window as it is.
void Restore(Window& window, const std::string& path);

/// A failure is only logged.
void Save(const Window& window, const std::string& path);

}  // namespace Engine::WindowFile
