#pragma once

#include <memory>

#include "engine/Core/Pool.h"

namespace Engine {

class AudioClip;

/// Where sound is heard. An application that is given none runs silent.
class AudioOutput {
public:
    /// How a clip sounds at the moment.
    struct Mix {
        float gain = 1;
        float pitch = 1;
        float trebleGain = 1;
        bool isPaused = false;

        bool operator==(const Mix&) const = default;
    };

    /// One clip sounding, from its first update until it ends or is destroyed.
    class Channel : public Pooled {
    public:
        virtual ~Channel() = default;
        /// Once a frame.
        virtual void Update(const Mix& mix) = 0;
        virtual bool HasEnded() const = 0;
    };

    virtual ~AudioOutput() = default;
    /// Does ahead of time whatever would make the clip slow to open.
    virtual void Prepare(const AudioClip& /*clip*/) {}
    /// The channel must not outlive the output.
    virtual std::unique_ptr<Channel> Open(const AudioClip& clip, bool loop) = 0;
};

}  // namespace Engine
