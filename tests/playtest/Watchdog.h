#pragma once

#include <string>
#include <vector>

#include "tests/playtest/Game.h"

class Seat;
namespace Blocks {
class ObjectParent;
}
namespace People {
class MovableEntity;
}

namespace Playtest {

/// Looks at the game after every frame, and throws out of that step when it finds what must never be: a logged
/// error, an entity that is not exactly one of seated, waiting and held, or a score above the maximum.
class Watchdog : public Engine::Object {
public:
    /// An error that contains one of the `excused` texts is only counted.
    explicit Watchdog(Game& game, std::vector<std::string> excused = {});

    int Frames() const { return _frames; }
    int ErrorsExcused() const { return _errorsExcused; }

private:
    void Inspect();
    void InspectLog();
    void SurveyNewLevel();
    void InspectPlaces() const;
    void InspectSeats() const;
    std::vector<std::string> WhatHasNoPlace() const;

    Game& _game;
    std::vector<std::string> _excused;
    int _frames = 0;
    int _errorsExcused = 0;
    std::vector<Engine::Ref<Seat>> _seats;
    std::vector<Engine::Ref<People::MovableEntity>> _entities;
    std::vector<Engine::Ref<Blocks::ObjectParent>> _blocks;
};

}  // namespace Playtest
