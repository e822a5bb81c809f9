#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/Core/Log.h"

namespace spdlog {
class logger;
}

namespace Engine {

/// Writes the log to a file, and its warnings and errors to the terminal too.
class LogFile : public Object {
public:
    /// With `verbose` the terminal gets every line. A file that cannot be written costs one warning.
    LogFile(const std::string& path, bool verbose);
    ~LogFile() override;

    /// Hears the running application's log from now on.
    void Listen();
    void Write(Log::Level level, std::string_view line);

private:
    std::unique_ptr<spdlog::logger> _logger;
};

}  // namespace Engine
