#pragma once

#include <memory>
#include <vector>

#include "engine/Audio/AudioOutput.h"

namespace Engine {

/// Sound through OpenAL. Effects are decoded once and kept; music is decoded as it plays.
class OpenAlOutput final : public AudioOutput {
public:
    static constexpr int LoopbackRate = 44100;

    /// The system's sound device. Without one, a warning is logged and the answer is none.
    static std::shared_ptr<OpenAlOutput> OpenDevice();
    /// A device that mixes only when `Render` asks it to.
    static std::shared_ptr<OpenAlOutput> OpenLoopback();

    struct Device;
    explicit OpenAlOutput(std::unique_ptr<Device> device);
    ~OpenAlOutput() override;

    void Prepare(const AudioClip& clip) override;
    std::unique_ptr<Channel> Open(const AudioClip& clip, bool loop) override;
    /// The next samples of a loopback device, in mono.
    std::vector<float> Render(int frames);

private:
    std::unique_ptr<Device> _device;
};

}  // namespace Engine
