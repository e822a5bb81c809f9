/*
 * Plays sounds into a loopback output that renders to memory, and judges them by the root mean
 * square of the samples. The `Heard` fixture gives that output to the app; `Listen` steps the game
 * and renders the same length of sound in turn, so that game time and sound time stay together.
 * `Silent` checks playing time by frames alone, without rendering anything. The last test skips
 * sources altogether and reads the baked files from disk.
 */
#include <filesystem>
#include <numeric>

#include <gtest/gtest.h>

#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioSource.h"
#include "engine/Audio/LowPassFilter.h"
#include "engine/Audio/OpenAlOutput.h"
#include "engine/Audio/SoundFile.h"
#include "tests/Support/TestApp.h"

namespace Engine {
namespace {

// Samples that are all 0.5 or -0.5 give 0.5. An empty span would divide zero by zero, so callers
// pass at least one sample.
float Loudness(std::span<const float> samples) {
    double sum = 0;
    for (const float sample : samples) sum += sample * sample;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

// `fields` is pasted into a YAML flow mapping, so several fields need commas between them. The
// source belongs to the app's scene.
AudioSource& MakeSource(Testing::TestApp& app, const std::string& fields) {
    return *app.Load("{AudioSource: {" + fields + "}, LowPassFilter: {}}").GetComponent<AudioSource>();
}

class Heard : public testing::Test {
protected:
    /// How loud the next stretch of time is.
    float Listen(float seconds) {
        constexpr int SamplesPerFrame = OpenAlOutput::LoopbackRate / 60;
        std::vector<float> heard;
        // Rounding gives a whole number of frames: 0.25 seconds are 15.
        for (int frame = 0; frame < RoundToInt(seconds * 60); ++frame) {
            // The step comes first, so that a source just played or changed is already known to
            // the output when the frame is rendered.
            app.Step();
            for (const float sample : output->Render(SamplesPerFrame)) heard.push_back(sample);
        }
        return Loudness(heard);
    }

    float ListenTo(AudioSource& source) {
        source.Play();
        return Listen(1);
    }

    // Declared before `app`, whose setup callback hands it over while the app is being
    // constructed.
    std::shared_ptr<OpenAlOutput> output = OpenAlOutput::OpenLoopback();
    Testing::TestApp app{[this](Application& application) { application.Provide<AudioOutput>(output); }};
};

TEST_F(Heard, TheMixersDecibelsAddUpAndTheFilterTakesTheTreble) {
    AudioSource& hiss = MakeSource(app, "clip: sound/rustle, group: audio/fx");
    const float full = ListenTo(hiss);
    // The later checks divide by this loudness, so it must be clearly above zero.
    EXPECT_GT(full, 0.005);

    auto& mixer = GetAsset<AudioMixer>("audio/mixer");
    // The effects group and the master add up to -20 decibels, which is a factor of 0.1. The music
    // group is not on this sound's path, so its -40 must change nothing.
    mixer.SetFloat("FXVolume", -6);
    mixer.SetFloat("MasterVolume", -14);
    mixer.SetFloat("MusicVolume", -40);
    EXPECT_NEAR(ListenTo(hiss) / full, 0.1, 0.01);

    // The decibels still apply, so going from 0.1 to below 0.05 means that the filter took more
    // than half of what was left.
    hiss.Owner().GetComponent<LowPassFilter>()->SetCutoffFrequency(400);
    EXPECT_LT(ListenTo(hiss) / full, 0.05);
    mixer.SetFloat("FXVolume", AudioMixer::Silence);
    EXPECT_EQ(ListenTo(hiss), 0);
}

TEST_F(Heard, APauseHoldsSoundsBackUnlessTheirSourceIgnoresIt) {
    AudioSource& source = MakeSource(app, "clip: sound/bell");
    AudioListener::SetPaused(true);
    // A sound played during a pause is held, not dropped: three silent seconds pass, and it is
    // heard once the pause ends.
    EXPECT_EQ(ListenTo(source), 0);
    EXPECT_EQ(Listen(2), 0);
    AudioListener::SetPaused(false);
    EXPECT_GT(Listen(0.5F), 0.01);

    AudioListener::SetPaused(true);
    source.SetIgnoreListenerPause(true);
    EXPECT_GT(ListenTo(source), 0.01);
}

TEST_F(Heard, MusicStreamsPastItsEndAndRecoversFromAStall) {
    // At eight times the speed, the 40 quarters of a second cover 80 seconds of music. Listening
    // in short stretches lets a brief gap fail the test instead of vanishing in an average.
    MakeSource(app, "clip: music/menu, loop: true, pitch: 8, playOnEnable: true");
    for (int quarter = 0; quarter < 40; ++quarter) ASSERT_GT(Listen(0.25F), 0.005) << quarter;
    // Renders a whole second without stepping the app, as when the game hangs and cannot supply
    // more of the stream.
    output->Render(OpenAlOutput::LoopbackRate);
    EXPECT_GT(Listen(0.25F), 0.005);
}

TEST(Silent, ASourcePlaysForItsClipsLengthOverItsPitch) {
    Testing::TestApp app;
    AudioSource& source = MakeSource(app, "pitch: 2");
    auto& clip = GetAsset<AudioClip>("sound/engine-loop");
    EXPECT_EQ(clip.Length(), 1);
    source.PlayOneShot(clip);
    // One second at pitch 2 lasts 30 frames, so the source still plays after 29 and has finished
    // after 31.
    app.Step(29);
    EXPECT_TRUE(source.IsPlaying());
    app.Step(2);
    EXPECT_FALSE(source.IsPlaying());

    source.PlayOneShot(clip);
    source.Owner().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_THROW(GetAsset<AudioClip>("sound/unheard-of"), ContentError);
}

TEST(BakedSound, IsAudibleNeverClipsAndHasNoStepWhereItLoops) {
    Testing::TestApp app;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(Global<Folders>().baked)) {
        if (entry.path().extension() != ".ogg") continue;
        SCOPED_TRACE(entry.path());
        SoundFile file(entry.path());
        const std::span<const float> samples = file.Read(file.Frames());
        // Asserted, since the smallest and largest sample and the mean below need at least one
        // sample.
        ASSERT_FALSE(samples.empty());
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_LT(std::max(-lowest, highest), 0.95);
        EXPECT_GT(Loudness(samples), 0.01);
        const double offset = std::accumulate(samples.begin(), samples.end(), 0.0) / std::ssize(samples);
        EXPECT_NEAR(offset, 0, 0.01) << "a wave that does not swing about zero is loud but cannot be heard";
        // Only the music and the engine sound are held to the loop check that follows.
        if (entry.path().parent_path().stem() != "music" && entry.path().stem() != "engine-loop") continue;
        // Samples of the channels alternate, so going back by the number of channels finds the
        // first channel of the last frame. In stereo that is the last sample but one.
        EXPECT_NEAR(samples.front(), samples[samples.size() - static_cast<std::size_t>(file.Channels())], 0.03);
    }
}

}  // namespace
}  // namespace Engine
