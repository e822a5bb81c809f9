/*
 * Reads the player's language, the system's name and the standard folders from the environment.
 * `Machine::Detect` gathers the first two into a value, while the getters read the global
 * `Machine`, so they show detected values once such a machine has been provided there.
 */
#include "engine/System/SystemInfo.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include <sys/utsname.h>

#include "engine/Core/Folders.h"
#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/System/Screen.h"

namespace Engine {
namespace {

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

std::string MessageLocale() {
    // The first variable that is not empty wins, so LANGUAGE=de beats LANG=en_US.UTF-8.
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        if (std::string locale = Variable(name); !locale.empty()) return locale;
    }
    return {};
}

}  // namespace

Machine Machine::Detect() {
    Machine machine{.cultureName = SystemInfo::CultureOfLocale(MessageLocale())};
    // If the call fails, the default name stays.
    if (utsname system{}; uname(&system) == 0)
        machine.operatingSystem = std::string(system.sysname) + " " + system.release;
    return machine;
}

namespace SystemInfo {

const std::string& DataFolder() {
    return Global<Folders>().data;
}

SystemLanguage Language() {
    return LanguageOfCulture(CultureName());
}

const std::string& CultureName() {
    return Global<Machine>().cultureName;
}

const std::string& OperatingSystem() {
    return Global<Machine>().operatingSystem;
}

void OpenLink(const std::string& url) {
    if (!Screen::GetWindow().OpenLink(url)) Log::Warning("Cannot open {0}", url);
}

std::string ProgramFolder() {
    // Taking an error code keeps a failed read from throwing; the folder is then an empty string.
    std::error_code unknown;
    return std::filesystem::read_symlink("/proc/self/exe", unknown).parent_path();
}

std::string UserDataHome() {
    // The XDG rules say to ignore a relative path.
    const std::string chosen = Variable("XDG_DATA_HOME");
    // An unset variable arrives as an empty string, which fails this test too and leads to the
    // default under HOME.
    return chosen.starts_with('/') ? chosen : Variable("HOME") + "/.local/share";
}

std::string CultureOfLocale(std::string_view locale) {
    // Cuts off the encoding, the variant and further languages of a list: "sr_RS@latin" becomes
    // "sr-RS" and "de:en" becomes "de".
    std::string culture(locale.substr(0, locale.find_first_of(".@:")));
    std::ranges::replace(culture, '_', '-');
    return culture;
}

}  // namespace SystemInfo
}  // namespace Engine
