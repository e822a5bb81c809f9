#pragma once

#include <map>
#include <string>

#include "tests/Support/Player.h"
#include "tests/playtest/Dice.h"
#include "tests/playtest/Game.h"

class Seat;
namespace Blocks {
class ObjectParent;
}
namespace Engine {
class Button;
}
namespace People {
class MovableEntity;
}

namespace Playtest {

/// Plays on with the mouse from wherever the game has been left: closes what is open, reads dialogs, finds everyone a
/// place and completes the stop. It is the test of whether the game still answers.
class Improviser : public Engine::Object {
public:
    Improviser(Game& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Does the one thing that seems to lead on, or waits a moment.
    void Act();
    /// Acts until it has completed a stop or opened the map from the main menu. Throws when it never gets there.
    void PlayOn();
    /// Acts until the result of the level is recorded.
    void FinishLevel();

private:
    void ActUntil(const std::string& what, const bool& reached);
    std::string Situation() const;
    Testing::Player Hand() const;
    void Click(Engine::Button& button);

    void ReadWalkthrough();
    /// Where the walkthrough has the passenger or the block at this stop, if it says.
    const Engine::SceneObject* PlannedPlace(const Engine::Component& thing) const;
    bool MoveAnEntity();
    const Engine::SceneObject* SeatFor(const People::MovableEntity& entity);
    bool MoveABlock();
    void ClearTheWayFor(const Blocks::ObjectParent& block);
    void Carry(const Engine::SceneObject& handle, const Engine::SceneObject& target);

    Game& _game;
    Dice& _dice;
    bool _answered = false;
    bool _levelEnded = false;
    std::string _lastClick;
    std::string _planFor;
    std::map<std::string, std::string> _plan;
};

}  // namespace Playtest
