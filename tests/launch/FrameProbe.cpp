// Preloaded into a program, this prints a line for each frame that it shows: the time in microseconds since 1970.

#include <chrono>
#include <cstdio>

#include <SDL.h>
#include <dlfcn.h>

extern "C" void SDL_GL_SwapWindow(SDL_Window* window) {
    static const auto swap = reinterpret_cast<void (*)(SDL_Window*)>(dlsym(RTLD_NEXT, "SDL_GL_SwapWindow"));
    swap(window);
    const auto now = std::chrono::system_clock::now().time_since_epoch();
    std::printf("%ld\n", std::chrono::duration_cast<std::chrono::microseconds>(now).count());
    std::fflush(stdout);
}
