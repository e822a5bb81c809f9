/*
 * Turns the game's log lines into spdlog records. One logger feeds two sinks, a terminal with its
 * own threshold and a rotating file, and `Listen` connects `Write` to the log.
 */
#include "engine/System/LogFile.h"

#include <array>

#include <spdlog/logger.h>
#include <spdlog/sinks/rotating_file_sink.h>
#include <spdlog/sinks/stdout_sinks.h>

namespace Engine {
namespace {

constexpr std::size_t MaxFileSize = 4 << 20;
constexpr std::size_t OlderFilesKept = 1;

}  // namespace

// The terminal sink goes in first, so that a file that cannot be opened is reported through
// `Write` and logging carries on without it.
LogFile::LogFile(const std::string& path, bool verbose) {
    const auto terminal = std::make_shared<spdlog::sinks::stderr_sink_st>();
    terminal->set_level(verbose ? spdlog::level::info : spdlog::level::warn);
    terminal->set_pattern("%l: %v");
    _logger = std::make_unique<spdlog::logger>("game", terminal);
    // Flushing from info upwards puts a line in the file at once, where a crash cannot lose it.
    _logger->flush_on(spdlog::level::info);

    try {
        const auto file = std::make_shared<spdlog::sinks::rotating_file_sink_st>(path, MaxFileSize, OlderFilesKept,
                                                                                 /*rotate_on_open=*/true);
        file->set_pattern("%Y-%m-%d %T.%e %l: %v");
        _logger->sinks().push_back(file);
    } catch (const spdlog::spdlog_ex& failure) {
        Write(Log::Level::Warning, failure.what());
    }
}

LogFile::~LogFile() = default;

void LogFile::Listen() {
    Log::Written().Register(this, &LogFile::Write);
}

void LogFile::Write(Log::Level level, std::string_view line) {
    // Indexed by the value of `Log::Level`, so the order must follow that enum.
    constexpr std::array Levels{spdlog::level::info, spdlog::level::warn, spdlog::level::err};
    _logger->log(Levels.at(static_cast<std::size_t>(level)), spdlog::string_view_t(line.data(), line.size()));
}

}  // namespace Engine
