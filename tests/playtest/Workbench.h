#pragma once

#include <functional>
#include <string>
#include <vector>

#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/Support/TestApp.h"
#include "tests/playtest/Walkthrough.h"

namespace InteractiveElements {
class InteractiveElement;
}

namespace Playtest {

/// Moves a running level's pieces directly, without a pointer, so that thousands of seatings can be tried in a second.
class Workbench : public Engine::Object {
public:
    /// A prop that changes what seats offer.
    struct Switch {
        std::string name;
        InteractiveElements::InteractiveElement* element;
        std::function<bool()> isOn;
        bool isExclusive;  ///< Switching it on switches the others of its kind off.
    };

    /// Where every rider sits, and how every switch stands.
    struct Seating {
        std::vector<Seat*> seats;
        std::vector<bool> switches;
    };

    /// The level must be waiting for the player at its first stop.
    explicit Workbench(Testing::TestApp& app);

    /// Everyone and everything that is aboard or waiting at this stop.
    const std::vector<People::MovableEntity*>& Riders() const { return _riders; }
    const std::vector<Switch>& Switches() const { return _switches; }
    const std::vector<Seat*>& Seats() const { return _seats; }

    void Apply(const Move& move);
    /// As a drag would: whoever sits there goes to where the rider came from.
    void Put(People::MovableEntity& rider, Seat& seat);
    /// One move that a player could make: a drag, or now and then a tap.
    void MoveAtRandom();
    /// Seats everyone anew, anywhere they are allowed.
    void Shuffle();
    Seating CurrentSeating() const;
    void Restore(const Seating& seating);

    /// Scores every seat afresh, whatever the moves that led here.
    void Rescore();
    /// The riders who have wishes and a seat, happy or not.
    std::vector<People::TraitableEntity*> Judged() const;
    /// The names of those still waiting or unhappy.
    std::vector<std::string> Unhappy() const;

    /// Lets a frame pass between a lift and its drop, as it does under a player's hand.
    void TakeTime(bool takeTime) { _takeTime = takeTime; }
    /// Waits until nobody bounces any more.
    void Settle();
    /// Completes the stop and skips any talk. False once the level has ended.
    bool NextStop();

private:
    void Survey();
    void Lift(People::MovableEntity& rider);
    void PassTime();
    void RunUntil(const std::function<bool()>& condition);

    Testing::TestApp& _app;
    std::vector<People::MovableEntity*> _riders;
    std::vector<Seat*> _seats;
    SeatList _seatList;
    std::vector<Switch> _switches;
    bool _takeTime = false;
    int _movesSinceFrame = 0;
    bool _roundStarted = false;
    bool _ended = false;
};

}  // namespace Playtest
