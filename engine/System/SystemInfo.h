#pragma once

#include <string>
#include <string_view>

#include "engine/System/SystemLanguage.h"

namespace Engine {

/// The machine the application runs on; reached as `Global<Machine>()`. Unless provided, an English one.
struct Machine {
    std::string cultureName = "en-GB";
    std::string operatingSystem = "Linux";

    /// As the environment describes this one.
    static Machine Detect();
};

namespace SystemInfo {

/// Where the player's saves and the log go.
const std::string& DataFolder();
SystemLanguage Language();
/// Such as "pt-BR".
const std::string& CultureName();
const std::string& OperatingSystem();

/// Hands a link to the system's handler, without a shell.
void OpenLink(const std::string& url);

/// The folder that holds the running program.
std::string ProgramFolder();
/// The folder under which this user's applications keep their data.
std::string UserDataHome();
/// Turns a locale such as "pt_BR.UTF-8" into "pt-BR".
std::string CultureOfLocale(std::string_view locale);

}  // namespace SystemInfo
}  // namespace Engine
