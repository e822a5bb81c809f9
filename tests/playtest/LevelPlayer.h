#pragma once

#include <string>
#include <vector>

#include "tests/Support/Player.h"
#include "tests/playtest/Game.h"
#include "tests/playtest/Walkthrough.h"

namespace Playtest {

/// Plays the stops of one level through a `Player`. Make it before the level's curtain opens, since that is when the
/// first round starts, and anew for each start of the application.
class LevelPlayer : public Engine::Object {
public:
    /// With a `shotPrefix`, such as "shots/heatherby-1", screenshots are saved along the way.
    LevelPlayer(Game& game, Testing::Player& player, std::string shotPrefix = {});

    /// Clicks through dialogs, taking each first answer, until there is seating to do. False once the level has ended.
    bool AwaitRound();
    /// Makes the moves of the current stop and completes it.
    void PlayRound(const Walkthrough& walkthrough);
    void PlayToEnd(const Walkthrough& walkthrough);
    /// Where the pointer must be for what it holds to land on `target`.
    Testing::Player::Aim DropAim(const Engine::SceneObject& target) const;

    static int CurrentStop();
    static int Score();
    static int MaxScore();

private:
    void Read();
    void AnswerDialog();
    void Make(const Move& move);
    void MoveToSeat(const Move& move);
    void MoveBlock(const Move& move);
    void CompleteStop();
    void Shoot(const std::string& moment) const;
    /// For a show that is at its best a while after the event that starts it.
    void ShootLater(const std::string& moment, float seconds);
    void TakeDueShot();

    Game& _game;
    Testing::Player& _player;
    std::string _shotPrefix;
    bool _inRound = false;
    bool _ended = false;
    bool _firstMove = false;
    int _linesRead = 0;
    std::string _laterMoment;
    double _laterAt = 0;
};

}  // namespace Playtest
