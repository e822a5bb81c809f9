#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

struct sf_private_tag;

namespace Engine {

/// Decodes a sound file piece by piece.
class SoundFile {
public:
    explicit SoundFile(const std::string& path);

    bool IsOpen() const { return _file != nullptr; }
    int Channels() const { return _channels; }
    int Rate() const { return _rate; }
    std::int64_t Frames() const { return _frames; }

    /// The next samples, interleaved; fewer than asked for at the end. Valid until the next call.
    std::span<const float> Read(std::int64_t frames);
    void Rewind();

private:
    std::unique_ptr<sf_private_tag, int (*)(sf_private_tag*)> _file;
    std::vector<float> _samples;
    int _channels = 0;
    int _rate = 0;
    std::int64_t _frames = 0;
};

}  // namespace Engine
