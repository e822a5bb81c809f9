// Draws a scene or a template to a PNG file, for artists and designers to look at their work without playing.

#include <iostream>

#include <CLI/CLI.hpp>

#include "engine/Data/SceneLoader.h"
#include "engine/Data/Yaml.h"
#include "engine/Graphics/Camera.h"
#include "engine/Graphics/Renderer.h"
#include "engine/System/Files.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Screenshots.h"

namespace {

using namespace Engine;

// The initializers are the defaults for options left out, and some are also printed in the help.
struct Options {
    std::string subject;
    std::string output;
    int frames = 60;
    std::pair<int, int> size{1920, 1080};
    std::string language = "en";
    std::vector<std::string> activated;
    float zoom = 1;
    bool postProcessing = false;
};

void DescribeOptions(CLI::App& parser, Options& options) {
    parser.add_option("subject", options.subject, "A scene, levels/NAME, a template, or a YAML file of one object")
        ->required();
    parser.add_option("output", options.output, "The PNG file to write")->required();
    parser.add_option("--frames", options.frames, "Frames to run first")->capture_default_str();
    // Splits at the x and fills the pair in order: 1280x720 gives a width of 1280 and a height of
    // 720.
    parser.add_option("--size", options.size, "The window, such as 1280x720")->delimiter('x');
    parser.add_option("--language", options.language)->capture_default_str();
    parser.add_option("--activate", options.activated, "Objects to switch on, by the end of their paths");
    parser.add_option("--zoom", options.zoom, "Magnifies the main camera's view");
    parser.add_flag("--post-processing", options.postProcessing);
}

// The first match wins: a .yaml suffix means a file, then comes a template of that name, and
// whatever is left is loaded as a scene. A template therefore hides a scene that shares its name.
void LoadSubject(Testing::TestApp& app, const std::string& subject) {
    if (subject.ends_with(".yaml")) {
        app.Load(Files::Read(subject));
    } else if (Files::Exists(ContentFile("templates", subject))) {
        app.Load("template: " + subject);
    } else {
        Global<SceneLoader>().LoadNow(subject);
    }
    // Comes last, because the subject may bring a camera of its own; this one is only for subjects
    // that leave the app without any.
    if (!Camera::Main()) app.Load("Camera: {size: 5.4, backgroundColor: '#A9D8D6'}");
}

void Preview(Testing::TestApp& app, const Options& options) {
    // A scene's loader applies the player's settings when it starts, so ours go in both before and after it.
    const auto applySettings = [&options] {
        Testing::SetLanguage(options.language);
        Testing::Flag("post-processing").SetValue(options.postProcessing);
    };
    applySettings();
    LoadSubject(app, options.subject);
    // One frame lets the scene's loader start and apply the player's settings, so that the second
    // call below has the last word.
    app.Step();
    applySettings();

    // Switched on before the requested frames run, so these objects get the full count to animate
    // in.
    for (const std::string& path : options.activated) app.Find(path).SetActive(true);
    app.Step(options.frames);
    // The size is how much the camera takes in, so dividing magnifies: 5.4 at zoom 2 becomes 2.7.
    // It is done after the frames, so nothing that ran in them can undo it.
    if (const Ref<Camera> camera = Camera::Main()) camera->SetSize(camera->Size() / options.zoom);
    Testing::SaveScreenshot(options.output);
    std::cout << options.output << ": " << Renderer::DrawCallCount() << " draw calls\n";
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    CLI::App parser("Draws a scene or a template to a PNG file.");
    DescribeOptions(parser, options);
    CLI11_PARSE(parser, argc, argv);

    try {
        // Built after parsing, because the window's size comes from the command line.
        Testing::GameApp app(Testing::WithGraphics({options.size.first, options.size.second}));
        Preview(app, options);
        for (const std::string& warning : app.TakeWarnings()) std::cerr << "warning: " << warning << '\n';
        const std::vector<std::string> errors = app.TakeErrors();
        for (const std::string& error : errors) std::cerr << "error: " << error << '\n';
        // Warnings leave the exit code alone, but logged errors make it 1, even though the picture
        // has been written by then.
        return errors.empty() ? 0 : 1;
    } catch (const std::exception& failure) {
        std::cerr << "error: " << failure.what() << '\n';
        return 1;
    }
}
