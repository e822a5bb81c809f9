/*
 * Turns the command line into folders and a log setting, sets up the window and the devices, and
 * steps the application until the game asks to quit or the window is closed. Control passes from
 * `main` through `PlayWithLog` and `Play` to `RunFrames`. An exception during play goes to the
 * log, one outside it to the standard error stream, and both end in a failure code.
 */
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <random>
#include <utility>

#include <CLI/CLI.hpp>

#include "engine/App/Application.h"
#include "engine/Audio/OpenAlOutput.h"
#include "engine/Data/SceneLoader.h"
#include "engine/Graphics/Renderer.h"
#include "engine/Input/DesktopInput.h"
#include "engine/Scene/TypeRegistry.h"
#include "engine/System/DesktopWindow.h"
#include "engine/System/FrameLimiter.h"
#include "engine/System/LogFile.h"
#include "engine/System/Screen.h"
#include "engine/System/SystemInfo.h"
#include "engine/System/WindowFile.h"
#include "game/Types.h"

namespace {

using namespace Engine;

constexpr const char* Title = "Vellomoor";
constexpr const char* FirstScene = "splash";
constexpr int MinimizedFrameRate = 20;

/// An installed game finds its files from where the program lies; a freshly built one uses those of the checkout.
Folders DefaultFolders() {
    const std::string data = SystemInfo::UserDataHome() + "/vellomoor/game";
    const std::string installed = SystemInfo::ProgramFolder() + "/" + INSTALLED_FOLDER;
    // The folder's presence alone decides; saves and the log have the same home in both cases.
    if (!std::filesystem::is_directory(installed)) return {CONTENT_FOLDER, BAKED_FOLDER, data};
    return {installed + "/content", installed + "/baked", data};
}

struct Options {
    Folders folders = DefaultFolders();
    bool verbose = false;
};

void AddOptions(CLI::App& commandLine, Options& options) {
    // The options are bound by reference, so `options` has to stay alive until parsing is done.
    // The data folder must already hold its default, since that is what the help text captures.
    commandLine.set_version_flag("--version", std::string(Title) + " " + VERSION);
    commandLine.add_option("--data-dir", options.folders.data, "Keep saves and the log here")
        ->type_name("DIR")
        ->capture_default_str();
    // A folder that does not exist fails the parse. The emptied description keeps the check's own
    // wording out of the help.
    commandLine.add_option("--content", options.folders.content, "Read levels, scenes and texts from here")
        ->type_name("DIR")
        ->check(CLI::Validator(CLI::ExistingDirectory).description(""));
    commandLine.add_flag("--verbose", options.verbose, "Show the whole log in the terminal");
}

void RunFrames(Application& application, DesktopWindow& window) {
    using Clock = std::chrono::steady_clock;
    DesktopInput input(window);
    FrameLimiter limiter;
    Clock::time_point lastFrame = Clock::now();
    while (!Application::IsQuitRequested() && !window.CloseRequested()) {
        input.Poll();
        const bool isSeen = !window.IsMinimized();
        Renderer::SetSuspended(!isSeen);
        const Clock::time_point now = Clock::now();
        // `exchange` returns the last time while storing the new one, so the whole loop is
        // counted, waiting included: 16 ms between two passes give 0.016.
        application.Step(std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count());
        if (isSeen) window.Present();
        limiter.Wait(isSeen ? Screen::FrameLimit() : MinimizedFrameRate);
    }
}

void Play(const Options& options, LogFile& log) {
    // It outlives the application, which frees textures as it quits.
    const auto window = std::make_shared<DesktopWindow>(Title);

    Application application(options.folders, std::random_device{}());
    log.Listen();
    const std::string windowFile = options.folders.data + "/Window.save";
    WindowFile::Restore(*window, windowFile);
    application.Provide<Window>(window);
    application.Provide(std::make_shared<Machine>(Machine::Detect()));
    // With no device nothing is provided, and `Voices` then keeps time without opening channels.
    if (const auto speakers = OpenAlOutput::OpenDevice()) application.Provide<AudioOutput>(speakers);
    // The game's types have to be known before the first scene is loaded.
    RegisterGameTypes(Global<TypeRegistry>());

    Global<SceneLoader>().LoadNow(FirstScene);
    RunFrames(application, *window);
    // Reached only when the loop ends normally; an exception leaves the stored window file as it
    // was.
    WindowFile::Save(*window, windowFile);
}

/// Started from a menu, the game has no terminal, so the reason for an early end belongs in the log too.
int PlayWithLog(const Options& options) {
    // Made outside the `try`, so a failure here is reported by `main`, there being no log to write
    // to.
    LogFile log(options.folders.data + "/vellomoor.log", options.verbose);
    try {
        Play(options, log);
        return EXIT_SUCCESS;
    } catch (const std::exception& failure) {
        log.Write(Log::Level::Error, failure.what());
        return EXIT_FAILURE;
    }
}

}  // namespace

int main(int argc, char** argv) try {
    CLI::App commandLine("Seat the fussy passengers of Vellomoor county.");
    Options options;
    AddOptions(commandLine, options);
    // Returns from `main` by itself on a bad argument, and also after `--help` or `--version`.
    CLI11_PARSE(commandLine, argc, argv);
    return PlayWithLog(options);
} catch (const std::exception& failure) {
    std::cerr << "vellomoor: " << failure.what() << '\n';
    return EXIT_FAILURE;
}
