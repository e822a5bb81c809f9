#pragma once

#include <vector>

#include "tests/Support/Player.h"
#include "tests/playtest/Dice.h"
#include "tests/playtest/Game.h"

namespace Playtest {

/// Everything a monkey can do to the game. No act tidies up after itself: a button stays down and a passenger in the
/// hand for whichever act comes next.
class Mischief {
public:
    Mischief(Game& game, Dice& dice) : _game(game), _dice(dice) {}

    /// Does one thing, and answers its name.
    const char* Act();
    /// Lets go of every control, and puts the window back.
    void CalmDown();

private:
    // Aimed at something, with the device in hand
    void Drag();
    void Grab();
    void Drop();
    void ClickAProp();
    void ClickAWidget();
    /// A click on a widget among key presses, all within a few frames.
    void Fumble();
    void StepTheFocus();
    void ChangeDevice();

    // Blind
    void FlipAButton();
    void MashButtons();
    void MoveAPointer();
    void TiltAStick();
    void Scroll();
    void Pinch();
    void PressAShortcut();

    // The machine
    void Replug();
    void Resize();
    void Stall();
    void Wait();

    Testing::Player Hand() const { return {_game, _style}; }
    bool CanPoint() const;
    Engine::Vector2 AnyPixel();
    /// Any active `T`, or any pixel when there is none.
    template <class T>
    Engine::Vector2 PixelOfAny();
    Engine::Vector2 PixelToDropAt();
    Engine::Vector2 PickInWindow(std::vector<Engine::Vector2> pixels);

    Game& _game;
    Dice& _dice;
    Testing::InputStyle _style = Testing::InputStyle::Mouse;
};

}  // namespace Playtest
