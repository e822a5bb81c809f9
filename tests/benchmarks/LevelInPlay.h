#pragma once

#include <string>
#include <vector>

#include "tests/playtest/LevelPlayer.h"

namespace People {
class MovableEntity;
}

namespace Benchmarks {

/// The whole game at 1920x1080, entering a level and following its walkthrough with the mouse.
class LevelInPlay {
public:
    explicit LevelInPlay(const std::string& level, const Testing::TestApp::Setup& devices = {});

    /// Until there is seating to do at this stop.
    void PlayUpTo(int stop);
    /// False once the level has ended.
    bool AwaitRound() { return _levelPlayer.AwaitRound(); }
    void PlayRound() { _levelPlayer.PlayRound(_walkthrough); }
    Testing::Player::Aim DropAim(const Engine::SceneObject& seat) const { return _levelPlayer.DropAim(seat); }

    Playtest::Game& Game() { return _game; }
    Testing::Player& Player() { return _player; }

    /// Everyone and everything that is seated or waiting now.
    static std::vector<People::MovableEntity*> Passengers();

private:
    Playtest::Game _game;
    Testing::Player _player{_game, Testing::InputStyle::Mouse};
    Playtest::LevelPlayer _levelPlayer{_game, _player};
    Playtest::Walkthrough _walkthrough;
};

/// Plays the level through to find the stop with the most passengers. Not for use while an application runs.
int BusiestStop(const std::string& level);

}  // namespace Benchmarks
