#include "engine/Audio/SoundFile.h"

#include <sndfile.h>

namespace Engine {

SoundFile::SoundFile(const std::string& path) : _file(nullptr, &sf_close) {
    SF_INFO info{};
    _file.reset(sf_open(path.c_str(), SFM_READ, &info));
    // A file that was cut short opens with an unknown length.
    if (info.frames <= 0 || info.frames == SF_COUNT_MAX) _file.reset();
    if (!_file) return;
    _channels = info.channels;
    _rate = info.samplerate;
    _frames = info.frames;
}

std::span<const float> SoundFile::Read(std::int64_t frames) {
    if (!_file) return {};
    _samples.resize(static_cast<std::size_t>(frames * _channels));
    // Floats, because Vorbis peaks beyond full scale wrap round when read as shorts.
    const sf_count_t read = sf_readf_float(_file.get(), _samples.data(), frames);
    return {_samples.data(), static_cast<std::size_t>(read * _channels)};
}

void SoundFile::Rewind() {
    if (_file) sf_seek(_file.get(), 0, SEEK_SET);
}

}  // namespace Engine
