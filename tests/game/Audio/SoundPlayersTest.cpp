/*
 * Runs the sound services without real audio and checks which clips start, which still sound, and
 * how the filter and the volumes move. Playlist takes the place of the output and logs clip names
 * as they are opened, while Sounding asks the sources in the world. The log keeps growing and so
 * shows repeats; Sounding shows the present moment only. The fixture loads the services and steps
 * once, which starts the menu's music, so music/menu heads the log in the tests that read it
 * whole.
 */
#include <gmock/gmock.h>

#include "engine/Audio/AudioListener.h"
#include "engine/Audio/AudioOutput.h"
#include "engine/Audio/LowPassFilter.h"
#include "engine/Core/Time.h"
#include "engine/Data/SceneLoader.h"
#include "game/Audio/AudioSettings.h"
#include "game/Audio/FXSingleton.h"
#include "game/Audio/MusicSingleton.h"
#include "game/Events/Events.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SelectedLevel.h"
#include "game/UI/BusSceneManagement.h"
#include "game/Utils/AnimationTargets.h"
#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Audio {
namespace {

using Engine::GetAsset;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

/// Notes which clips are started.
class Playlist final : public Engine::AudioOutput {
public:
    std::unique_ptr<Channel> Open(const Engine::AudioClip& clip, bool /*loop*/) override {
        started.push_back(clip.Name());
        // No channel is handed out, yet a source still counts as playing, as the checks on
        // Sounding show.
        return nullptr;
    }

    std::vector<std::string> started;
};

class SoundPlayers : public testing::Test {
protected:
    SoundPlayers() {
        app.Load("template: services/sound");
        app.Step();
    }

    // The level has to be selected before the event is fired, because the event itself does not
    // carry it.
    static void StartLoading(const std::string& level) {
        GetAsset<Levels::SelectedLevel>("catalogue/selected-level")
            .Set(GetAsset<Levels::LevelData>("catalogue/" + level));
        Testing::Event("level-started-loading").Fire();
    }

    // The order is that of FindAll and does not tell which clip began first, so overlapping clips
    // are compared unordered.
    static std::vector<std::string> Sounding() {
        std::vector<std::string> clips;
        for (const auto* source : Engine::Global<Engine::World>().FindAll<Engine::AudioSource>()) {
            if (source->IsPlaying() && source->Clip()) clips.push_back(source->Clip()->Name());
        }
        return clips;
    }

    // Declared before app, so that it exists by the time app's callback provides it as the output.
    std::shared_ptr<Playlist> playlist = std::make_shared<Playlist>();
    Testing::GameApp app{
        [this](Engine::Application& application) { application.Provide<Engine::AudioOutput>(playlist); }};
};

TEST_F(SoundPlayers, OutliveTheirSceneAndItsCopies) {
    const auto first = FXSingleton::Get();
    Engine::Global<Engine::World>().UnloadScene();
    app.Load("template: services/sound");
    app.Step(2);
    // The first player is tested as well, since two empty results would also be equal.
    EXPECT_TRUE(first && FXSingleton::Get() == first);
    // A second start would show here if the new copy of the scene began the music again.
    EXPECT_THAT(playlist->started, ElementsAre("music/menu"));
}

TEST_F(SoundPlayers, ASingleInstancePlaysOnceAFrameAndIsHeldByThePause) {
    const auto play = [] {
        FXSingleton::Get()->PlayAudioClipSingleInstance(GetAsset<Engine::AudioClip>("sound/pop"), 1, 1, 1);
    };
    play();
    play();
    app.Step();
    play();
    // The two cues in the first frame make one pop, and the cue after the step makes the other.
    EXPECT_THAT(playlist->started, ElementsAre("music/menu", "sound/pop", "sound/pop"));
    Engine::AudioListener::SetPaused(true);
    app.Run(1);
    EXPECT_THAT(Sounding(), testing::Contains("sound/pop"));
}

TEST_F(SoundPlayers, AnAnimationsSoundCanSkipItsFirstCueAndIsSilentBehindTheCurtain) {
    Engine::Global<Engine::SceneLoader>().LoadNow("splash");
    auto& sound = *app.Load("AnimationPlaySound: {audioClip: sound/pop, skipFirstTime: true}")
                       .GetComponent<Utils::AnimationPlaySound>();
    // The step puts each cue in a frame of its own, so two cues never share one.
    const auto popsAfterACue = [&] {
        app.Step();
        sound.PlaySound();
        return std::ranges::count(playlist->started, "sound/pop");
    };
    EXPECT_EQ(popsAfterACue(), 0);
    EXPECT_EQ(popsAfterACue(), 1);
    UI::BusSceneManagement::Instance()->LoadMainMenu();
    EXPECT_EQ(popsAfterACue(), 1);
}

TEST_F(SoundPlayers, ATownsSongFadesInEvenInAPauseAndGoesOnAcrossItsLevels) {
    // Scale 0 stops game time, so the fade can only finish if it runs on unscaled time.
    Engine::Time::SetScale(0);
    StartLoading("menu");
    StartLoading("heatherby-1");
    app.Step(8);
    // Eight steps in, the two songs overlap; nine more and the old one has gone.
    EXPECT_THAT(Sounding(), UnorderedElementsAre("music/menu", "music/heatherby"));
    app.Step(9);
    EXPECT_THAT(Sounding(), ElementsAre("music/heatherby"));
    StartLoading("heatherby-2");
    // The second level of the town adds no entry, so its song was not started afresh.
    EXPECT_THAT(playlist->started, ElementsAre("music/menu", "music/heatherby"));
}

TEST_F(SoundPlayers, TheMenusMusicStartsUnderTheFanfaresTail) {
    StartLoading("saltwick-1");
    app.Run(1);
    MusicSingleton::Get()->SwapToLevelComplete();
    app.Run(1.3F);
    // The fanfare is alone after 1.3 seconds, shares with the menu's music after 1.5 and has ended
    // by 4.5.
    EXPECT_THAT(Sounding(), ElementsAre("music/fanfare"));
    app.Run(0.2F);
    EXPECT_THAT(Sounding(), UnorderedElementsAre("music/fanfare", "music/menu"));
    app.Run(3);
    EXPECT_THAT(Sounding(), ElementsAre("music/menu"));

    StartLoading("saltwick-2");
    app.Run(100);
    // The long run would bring out a late change to the menu's music left over from the fanfare.
    EXPECT_THAT(Sounding(), ElementsAre("music/saltwick"));
}

TEST_F(SoundPlayers, TheFilterSweepsShutAndOpen) {
    const auto& filter = app.Find<Engine::LowPassFilter>("Music");
    MusicSingleton::Get()->Pause();
    app.Run(0.25F);
    // After 0.25 seconds the cutoff is still on its way down, hence the wide tolerance; after 0.75
    // it must rest at exactly 400.
    EXPECT_NEAR(filter.CutoffFrequency(), 2700, 200);
    app.Run(0.5F);
    EXPECT_EQ(filter.CutoffFrequency(), 400);
    MusicSingleton::Get()->Resume();
    app.Run(0.75F);
    EXPECT_EQ(filter.TrebleGain(), 1);
}

TEST_F(SoundPlayers, VolumesComeBackAsTheyWereSetIncludingSilence) {
    auto& settings = GetAsset<Settings::AudioSettings>("audio/settings");
    int updates = 0;
    settings.AudioUpdated.Register(&app, [&updates] { ++updates; });
    // Decibels are 20 * log10(volume): 0.5 gives -6.02 and 0.1 gives -20. Zero has no logarithm
    // and is mapped to -80, yet it must read back as 0.
    for (const auto& [volume, decibels] : {std::pair{1.0F, 0.0F}, {0.5F, -6.02F}, {0.1F, -20.0F}, {0.0F, -80.0F}}) {
        settings.SetFXVolume(volume);
        EXPECT_NEAR(*GetAsset<Engine::AudioMixer>("audio/mixer").GetFloat("FXVolume"), decibels, 0.01);
        EXPECT_FLOAT_EQ(settings.GetFXVolume(), volume);
    }
    EXPECT_EQ(updates, 4);
    EXPECT_EQ(settings.GetMusicVolume(), 1);
}

}  // namespace
}  // namespace Audio
