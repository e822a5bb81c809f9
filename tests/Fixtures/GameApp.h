#pragma once

#include "game/Types.h"
#include "tests/Support/TestApp.h"

namespace Testing {

/// A test application that knows the game's types.
class GameApp : public TestApp {
public:
    explicit GameApp(const Setup& setup = {}, std::uint64_t seed = 1)
        : TestApp(
              [setup](Engine::Application& application) {
                  RegisterGameTypes(Engine::Global<Engine::TypeRegistry>());
                  if (setup) setup(application);
              },
              seed) {}
};

}  // namespace Testing
