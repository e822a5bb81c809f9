#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/App/Application.h"
#include "engine/Core/Log.h"
#include "engine/Data/AssetStore.h"
#include "engine/Scene/TypeRegistry.h"
#include "engine/Scene/World.h"
#include "tests/Support/Folders.h"

namespace Testing {

/// The real application on the real content, at a fixed step, with a fixed seed and a data folder of its own.
/// An error in the log that nobody took with `TakeErrors` fails the running test.
class TestApp : public Engine::Object {
public:
    static constexpr float FrameTime = 1.0F / 60;

    /// Runs at every start, to provide devices and register types.
    using Setup = std::function<void(Engine::Application&)>;

    explicit TestApp(Setup setup = {}, std::uint64_t seed = 1);
    ~TestApp() override;

    /// Quits and starts again, with the same data folder.
    void Restart();
    const TemporaryFolder& DataFolder() const { return _dataFolder; }

    void Step(int frames = 1, float frameTime = FrameTime);
    void Run(float seconds);
    /// Whether the condition came to hold in time.
    bool RunUntil(const std::function<bool()>& condition, float maxSeconds = 30);

    /// Builds and activates an object from its YAML. Its components start with the next step.
    Engine::SceneObject& Load(const std::string& yaml);
    /// Defines assets in the format of an asset file; their names are "test/" and their keys.
    void AddAssets(const std::string& yaml);

    /// The first object anywhere in the world whose path ends like this; throws when there is none.
    Engine::SceneObject& Find(const std::string& path) const;
    template <class T>
    T& Find(const std::string& path) const {
        T* component = Find(path).GetComponent<T>();
        if (!component) throw std::runtime_error("'" + path + "' lacks the component");
        return *component;
    }

    /// Every line logged so far, at any level.
    const std::vector<std::string>& Lines() const { return _lines; }
    bool HasLogged(const std::string& part) const;
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }
    std::vector<std::string> TakeWarnings() { return std::exchange(_warnings, {}); }
    /// For runs that are too long to remember it all.
    void ForgetLog() { _lines = _warnings = _errors = {}; }

    /// Between one frame and the next, whoever is stepping.
    Engine::Signal<> Stepped;

private:
    void Record(Engine::Log::Level level, std::string_view line);

    Setup _setup;
    std::uint64_t _seed;
    TemporaryFolder _dataFolder;
    std::vector<std::string> _lines;
    std::vector<std::string> _warnings;
    std::vector<std::string> _errors;
    std::optional<Engine::Application> _application;
};

}  // namespace Testing
