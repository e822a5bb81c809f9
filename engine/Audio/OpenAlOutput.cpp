/*
 * Plays clips through OpenAL in one of two ways, chosen by length. A short clip becomes an
 * `Effect`, decoded whole and kept by path in the `Device`, whose sources are lent to channels and
 * handed back. A longer one gets a `StreamChannel` that refills a queue of buffers as it plays.
 * Opening a channel makes no sound; its first unpaused `Update` starts it. Every OpenAL object
 * needs the context to be current, so the `Device` is made first and goes last.
 */
#include "engine/Audio/OpenAlOutput.h"

#include <array>
#include <optional>
#include <unordered_map>
#include <utility>

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

#include "engine/Audio/AudioClip.h"
#include "engine/Audio/SoundFile.h"
#include "engine/Core/Log.h"
#include "engine/System/QuietTerminal.h"

namespace Engine {
namespace {

// A clip of exactly this length is still an effect, and so is a damaged one, whose length is 0.
constexpr float LongestEffectSeconds = 5;
/// Each effect keeps a few, which together can be more than a device allows unasked.
constexpr ALCint MostSources = 2048;

/// Samples that the device holds.
class Buffer {
public:
    Buffer() { alGenBuffers(1, &_name); }
    ~Buffer() { alDeleteBuffers(1, &_name); }
    // A copy would delete the same name twice.
    Buffer(const Buffer&) = delete;
    Buffer& operator=(const Buffer&) = delete;

    ALuint Name() const { return _name; }

private:
    ALuint _name = 0;
};

/// False when the file has nothing left.
bool Fill(ALuint buffer, SoundFile& file, std::int64_t frames) {
    // The span lasts only until the next read, which is enough because `alBufferData` copies the
    // samples.
    const std::span<const float> samples = file.Read(frames);
    if (samples.empty()) return false;
    const ALenum format = file.Channels() == 1 ? AL_FORMAT_MONO_FLOAT32 : AL_FORMAT_STEREO_FLOAT32;
    alBufferData(buffer, format, samples.data(), static_cast<ALsizei>(samples.size_bytes()), file.Rate());
    return true;
}

/// One of the device's sources, with a low-pass filter of its own.
class Source : public Pooled {
public:
    Source() {
        // When the device refuses, the name stays 0, which `IsStopped` and `GiveBack` test for.
        alGenSources(1, &_name);
        alGenFilters(1, &_filter);
        alFilteri(_filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
    }
    ~Source() {
        alDeleteSources(1, &_name);
        alDeleteFilters(1, &_filter);
    }
    Source(const Source&) = delete;
    Source& operator=(const Source&) = delete;

    ALuint Name() const { return _name; }

    ALint Get(ALenum property) const {
        ALint value = 0;
        alGetSourcei(_name, property, &value);
        return value;
    }

    /// Neither playing nor waiting to. A source that the device refused counts as stopped.
    bool IsStopped() const { return _name == 0 || Get(AL_SOURCE_STATE) == AL_STOPPED; }

    /// Silent, and ready to begin again at the next `Apply`.
    void Rewind() {
        alSourceRewind(_name);
        // Without this, an equal mix at the next use would return early from `Apply` and the
        // source would never start.
        _mix.reset();
    }

    void Apply(const AudioOutput::Mix& mix) {
        // An unchanged mix costs no device calls. An empty `_mix` equals nothing, so the first one
        // always goes through.
        if (std::exchange(_mix, mix) == mix) return;
        alSourcef(_name, AL_GAIN, mix.gain);
        alSourcef(_name, AL_PITCH, mix.pitch);
        alFilterf(_filter, AL_LOWPASS_GAINHF, mix.trebleGain);
        // A source takes over the filter's settings when it is attached, so it is attached again
        // after each change.
        alSourcei(_name, AL_DIRECT_FILTER, static_cast<ALint>(_filter));

        const ALint state = Get(AL_SOURCE_STATE);
        if (mix.isPaused) alSourcePause(_name);
        // Playing a source that already plays would start it over, and playing a stopped one would
        // repeat an effect that has ended. One first updated while paused stays in its initial
        // state and begins when the pause ends.
        if (!mix.isPaused && (state == AL_INITIAL || state == AL_PAUSED)) alSourcePlay(_name);
    }

private:
    ALuint _name = 0;
    ALuint _filter = 0;
    std::optional<AudioOutput::Mix> _mix;
};

/// A decoded effect, and the sources that have played it: making one anew would allocate in the middle of play.
class Effect {
public:
    explicit Effect(const std::string& path) {
        SoundFile file(path);
        // A file that cannot be read yields no samples and leaves the buffer empty.
        Fill(_buffer.Name(), file, file.Frames());
    }

    std::unique_ptr<Source> TakeSource() {
        if (_idle.empty()) {
            // The buffer is attached once and stays attached when the source is rewound, so a
            // reused source needs no setup here.
            alSourcei(_idle.emplace_back(std::make_unique<Source>())->Name(), AL_BUFFER,
                      static_cast<ALint>(_buffer.Name()));
        }
        std::unique_ptr<Source> source = std::move(_idle.back());
        _idle.pop_back();
        return source;
    }

    void GiveBack(std::unique_ptr<Source> source) {
        // A refused source is dropped, so the next `TakeSource` asks the device again instead of
        // reusing a dead one.
        if (source->Name() == 0) return;
        source->Rewind();
        _idle.push_back(std::move(source));
    }

private:
    // Declared before the sources so that it is destroyed after them; a buffer in use cannot be
    // deleted.
    Buffer _buffer;
    PooledVector<std::unique_ptr<Source>> _idle;
};

class EffectChannel final : public AudioOutput::Channel {
public:
    EffectChannel(Effect& effect, bool loop) : _effect(effect), _source(effect.TakeSource()) {
        // Set for each channel, because the source may have looped for its last one.
        alSourcei(_source->Name(), AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
    ~EffectChannel() override { _effect.GiveBack(std::move(_source)); }

    void Update(const AudioOutput::Mix& mix) override { _source->Apply(mix); }
    bool HasEnded() const override { return _source->IsStopped(); }

private:
    Effect& _effect;
    std::unique_ptr<Source> _source;
};

/// Keeps about three seconds queued, enough to last while a level loads. It decodes one short piece a frame.
class StreamChannel final : public AudioOutput::Channel {
public:
    StreamChannel(const std::string& path, bool loop) : _file(path), _loop(loop) {
        for (const Buffer& buffer : _buffers) _idle.push_back(buffer.Name());
        // Three pieces are 24576 frames, about 0.56 seconds at 44100; the later updates fill up
        // the rest.
        for (int i = 0; i < HeadStart; ++i) QueuePiece();
    }

    void Update(const AudioOutput::Mix& mix) override {
        const bool ranDry = _source.IsStopped();
        for (ALint played = _source.Get(AL_BUFFERS_PROCESSED); played > 0; --played) {
            // The call writes the freed name into the new last slot of `_idle`, from where
            // `QueuePiece` takes it.
            alSourceUnqueueBuffers(_source.Name(), 1, &_idle.emplace_back());
        }
        // Buffers queued on a stopped source count as played, so a piece queued during a pause
        // would be taken off unheard at the next update.
        const bool hasMore = !(ranDry && mix.isPaused) && QueuePiece();
        _source.Apply(mix);
        // `Apply` leaves stopped sources alone, so one that ran out of pieces is started again
        // here.
        if (ranDry && hasMore) alSourcePlay(_source.Name());
    }

    // A stopped source may only have run dry; the sound is over once the file has no more to give
    // as well.
    bool HasEnded() const override { return _isDecoded && _source.IsStopped(); }

private:
    static constexpr int PieceFrames = 8192;
    static constexpr int Pieces = 16;
    static constexpr int HeadStart = 3;

    bool QueuePiece() {
        if (_idle.empty() || _isDecoded) return false;
        bool filled = Fill(_idle.back(), _file, PieceFrames);
        // The wrap comes at the first empty read: 20000 frames go out as 8192, 8192 and 3616, then
        // the file starts over. If it is still empty after rewinding, the stream counts as decoded
        // instead of trying again each frame.
        if (!filled && _loop) {
            _file.Rewind();
            filled = Fill(_idle.back(), _file, PieceFrames);
        }
        _isDecoded = !filled;
        if (!filled) return false;
        alSourceQueueBuffers(_source.Name(), 1, &_idle.back());
        _idle.pop_back();
        return true;
    }

    SoundFile _file;
    std::array<Buffer, Pieces> _buffers;
    std::vector<ALuint> _idle;
    Source _source;  ///< After the buffers, which cannot be deleted while it holds them.
    bool _loop;
    bool _isDecoded = false;
};

}  // namespace

// Owns the device and its context, either of which may be null. A null context is how the two open
// functions recognize failure.
struct OpenAlOutput::Device {
    Device(ALCdevice* opened, const ALCint* attributes)
        : handle(opened), context(opened ? alcCreateContext(opened, attributes) : nullptr) {
        if (context) alcMakeContextCurrent(context);
    }
    ~Device() {
        // The effects' sources and buffers are deleted while the context is still current. It must
        // then be released before it is destroyed, and destroyed before the device closes.
        effects.clear();
        alcMakeContextCurrent(nullptr);
        if (context) alcDestroyContext(context);
        if (handle) alcCloseDevice(handle);
    }
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;

    ALCdevice* handle;
    ALCcontext* context;
    std::unordered_map<std::string, Effect> effects;
};

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenDevice() {
    // The terminal is quiet just while the device and its context are made, and speaks again
    // before the warning below.
    auto device = [] {
        // The limiter is off by default on devices that take floats, and any number of sounds may coincide.
        constexpr std::array<ALCint, 5> Wishes{ALC_OUTPUT_LIMITER_SOFT, ALC_TRUE, ALC_MONO_SOURCES, MostSources, 0};
        const QuietTerminal quiet;
        return std::make_unique<Device>(alcOpenDevice(nullptr), Wishes.data());
    }();
    if (device->context) return std::make_shared<OpenAlOutput>(std::move(device));
    Log::Warning("No sound device was found; the game will be silent");
    return nullptr;
}

std::shared_ptr<OpenAlOutput> OpenAlOutput::OpenLoopback() {
    constexpr std::array<ALCint, 7> Format{
        ALC_FORMAT_CHANNELS_SOFT, ALC_MONO_SOFT, ALC_FORMAT_TYPE_SOFT, ALC_FLOAT_SOFT, ALC_FREQUENCY, LoopbackRate, 0};
    auto device = std::make_unique<Device>(alcLoopbackOpenDeviceSOFT(nullptr), Format.data());
    return device->context ? std::make_shared<OpenAlOutput>(std::move(device)) : nullptr;
}

OpenAlOutput::OpenAlOutput(std::unique_ptr<Device> device) : _device(std::move(device)) {}

OpenAlOutput::~OpenAlOutput() = default;

void OpenAlOutput::Prepare(const AudioClip& clip) {
    if (clip.Length() > LongestEffectSeconds) return;
    // Never updated, so never heard. They leave the decoded effect behind, with sources for it to overlap itself.
    const std::array channels{Open(clip, false), Open(clip, false)};
}

std::unique_ptr<AudioOutput::Channel> OpenAlOutput::Open(const AudioClip& clip, bool loop) {
    if (clip.Length() > LongestEffectSeconds) return std::make_unique<StreamChannel>(clip.Path(), loop);
    // The file is decoded only if its path is new. Elements of an `unordered_map` stay where they
    // are as it grows, so channels can keep references to them.
    Effect& effect = _device->effects.try_emplace(clip.Path(), clip.Path()).first->second;
    return std::make_unique<EffectChannel>(effect, loop);
}

std::vector<float> OpenAlOutput::Render(int frames) {
    // One float a frame, matching the mono float format of `OpenLoopback`; 441 frames are 10 ms.
    std::vector<float> samples(static_cast<std::size_t>(frames));
    alcRenderSamplesSOFT(_device->handle, samples.data(), frames);
    return samples;
}

}  // namespace Engine
