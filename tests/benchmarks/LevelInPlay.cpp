/*
 * Drives a level along its walkthrough, so that a benchmark can stop at a chosen point and look at
 * who is there.
 */
#include "tests/benchmarks/LevelInPlay.h"

#include "game/People/MovableEntity.h"

namespace Benchmarks {

using Playtest::LevelPlayer;

LevelInPlay::LevelInPlay(const std::string& level, const Testing::TestApp::Setup& devices)
    : _game(devices), _walkthrough(Playtest::LoadWalkthrough(level)) {
    _player.TakeUp();
    _game.Enter(level);
}

// Waits before it compares, so it returns with the round at `stop` still to be played, or with the
// level over.
void LevelInPlay::PlayUpTo(int stop) {
    while (AwaitRound() && LevelPlayer::CurrentStop() < stop) PlayRound();
}

std::vector<People::MovableEntity*> LevelInPlay::Passengers() {
    auto passengers = Engine::Global<Engine::World>().FindAll<People::MovableEntity>();
    std::erase_if(passengers, [](const People::MovableEntity* passenger) {
        return !passenger->Owner().IsActiveInHierarchy() || passenger->WillGoDown();
    });
    return passengers;
}

int BusiestStop(const std::string& level) {
    // Pairs compare by passengers first and then by stop, so a tie goes to the later one: 12 at
    // stops 3 and 5 gives 5. A level without rounds gives 0.
    std::pair<std::size_t, int> busiest;
    for (LevelInPlay play(level); play.AwaitRound(); play.PlayRound())
        busiest = std::max(busiest, {LevelInPlay::Passengers().size(), LevelPlayer::CurrentStop()});
    return busiest.second;
}

}  // namespace Benchmarks
