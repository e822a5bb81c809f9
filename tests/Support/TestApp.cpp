/*
 * Runs the engine's application for a test and keeps what it logs. `Restart` builds the
 * application, subscribes `Record` to the log and only then runs the setup, so what the setup logs
 * is kept too. `Run` and `RunUntil` advance through `Step`, so `Stepped` fires after each of their
 * frames.
 */
#include "tests/Support/TestApp.h"

#include <gtest/gtest.h>

#include "engine/Data/Builder.h"
#include "engine/Data/Expansion.h"
#include "engine/Data/Yaml.h"

namespace Testing {

using namespace Engine;

namespace {

// Depth first: an object is tried before its children, and its whole subtree before its next
// sibling. For "a/b", an object named "a" looks up "b" itself; if that fails, the full path is
// tried again further down.
SceneObject* Search(std::span<const std::unique_ptr<SceneObject>> objects, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (const auto& object : objects) {
        SceneObject* found = nullptr;
        if (object->Name() == path.substr(0, slash)) {
            found = slash == std::string_view::npos ? object.get() : object->Find(path.substr(slash + 1));
        }
        if (!found) found = Search(object->Children(), path);
        if (found) return found;
    }
    return nullptr;
}

}  // namespace

TestApp::TestApp(Setup setup, std::uint64_t seed) : _setup(std::move(setup)), _seed(seed) {
    Restart();
}

TestApp::~TestApp() {
    // Ends before the errors are read, so that one recorded during the shutdown counts as well.
    _application.reset();
    for (const std::string& error : _errors) ADD_FAILURE() << "Logged error: " << error;
}

void TestApp::Restart() {
    // `emplace` destroys the old application before it builds the new one, so the two never exist
    // side by side.
    _application.emplace(Folders{SourceFolder() + "/content", BakedFolder(), _dataFolder.Path()}, _seed);
    Log::Written().Register(this, &TestApp::Record);
    if (_setup) _setup(*_application);
}

void TestApp::Step(int frames, float frameTime) {
    for (int i = 0; i < frames; ++i) {
        _application->Step(frameTime);
        Stepped.Fire();
    }
}

void TestApp::Run(float seconds) {
    // Rounded to whole frames: 0.3 seconds are 18 steps, and less than half a frame is none.
    Step(RoundToInt(seconds / FrameTime));
}

bool TestApp::RunUntil(const std::function<bool()>& condition, float maxSeconds) {
    // The condition is checked before the first step and again after the last, so one that already
    // holds costs no frame.
    for (int framesLeft = RoundToInt(maxSeconds / FrameTime); !condition(); --framesLeft) {
        if (framesLeft == 0) return false;
        Step();
    }
    return true;
}

SceneObject& TestApp::Load(const std::string& yaml) {
    const Node description = ExpandObject(ParseYaml(yaml, "test"));
    return Activate(BuildInactive(description, "Test", nullptr), description);
}

void TestApp::AddAssets(const std::string& yaml) {
    Global<AssetStore>().AddFile("test", ParseYaml(yaml, "test assets"));
}

SceneObject& TestApp::Find(const std::string& path) const {
    SceneObject* found = Search(Global<World>().Roots(), path);
    if (!found) throw std::runtime_error("There is no object '" + path + "'");
    return *found;
}

bool TestApp::HasLogged(const std::string& part) const {
    return std::ranges::any_of(_lines, [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

void TestApp::Record(Log::Level level, std::string_view line) {
    _lines.emplace_back(line);
    if (level == Log::Level::Warning) _warnings.emplace_back(line);
    if (level == Log::Level::Error) _errors.emplace_back(line);
}

}  // namespace Testing
