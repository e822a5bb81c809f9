#pragma once

#include <string>
#include <string_view>

#include "engine/Core/Format.h"
#include "engine/Core/Signal.h"

/// The log. A line is a plain text, or a "{0}" pattern with its arguments.
namespace Engine::Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view line);

/// Fires for every line; whoever runs the application decides where lines go.
Signal<Level, std::string_view>& Written();

template <class... Args>
void Write(Level level, std::string_view pattern, const Args&... args)
    requires(sizeof...(Args) > 0)
{
    Write(level, Format(pattern, args...));
}

template <class... Args>
void Info(std::string_view pattern, const Args&... args) {
    Write(Level::Info, pattern, args...);
}

template <class... Args>
void Warning(std::string_view pattern, const Args&... args) {
    Write(Level::Warning, pattern, args...);
}

template <class... Args>
void Error(std::string_view pattern, const Args&... args) {
    Write(Level::Error, pattern, args...);
}

}  // namespace Engine::Log
