#pragma once

#include <functional>
#include <queue>

#include "engine/Scene/Component.h"

namespace Pointer {

/// Runs queued actions, one a frame, for as long as the game runs. For the main thread only.
class Singleton : public Engine::Component {
public:
    static Engine::Ref<Singleton> Get();

    void EnqueueAction(std::function<void()> action) { _queue.push(std::move(action)); }

private:
    void OnCreate() override;
    void OnUpdate() override;

    std::queue<std::function<void()>> _queue;
};

}  // namespace Pointer
