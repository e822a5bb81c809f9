#include "engine/Core/Time.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/benchmarks/Allocations.h"
#include "tests/benchmarks/LevelInPlay.h"
#include "tests/benchmarks/Levels.h"
#include "tests/benchmarks/Stopwatch.h"

namespace Benchmarks {
namespace {

using Testing::Player;

/// Long enough for a card to open and a complaint to show.
constexpr float LingerSeconds = 0.5F;

void GoRound(LevelInPlay& play, const std::vector<Player::Aim>& tour) {
    for (const Player::Aim& aim : tour) {
        play.Player().PointAt(aim);
        play.Game().Run(LingerSeconds);
    }
}

/// An iteration is one round of the tour, and its time is that of the average frame.
void MeasureTour(benchmark::State& state, LevelInPlay& play, const std::vector<Player::Aim>& tour) {
    const std::size_t atStart = AllocationCount();
    GoRound(play, tour);
    const std::size_t inFirstRound = AllocationCount() - atStart;

    std::size_t later = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const int firstFrame = Engine::Time::Frame();
        const std::size_t before = AllocationCount();
        const Stopwatch watch;
        GoRound(play, tour);
        later += AllocationCount() - before;
        state.SetIterationTime(watch.Computed() / 1000 / (Engine::Time::Frame() - firstFrame));
    }
    state.counters["passengers"] = static_cast<double>(LevelInPlay::Passengers().size());
    state.counters["allocations_first"] = static_cast<double>(inFirstRound);
    state.counters["allocations_later"] = static_cast<double>(later);
}

std::vector<Seat*> Seats() {
    std::vector<Seat*> seats = Engine::Global<Engine::World>().FindAll<Seat>();
    std::erase_if(seats, [](const Seat* seat) { return !seat->Owner().IsActiveInHierarchy(); });
    return seats;
}

/// Seats whoever waits in the first place that is free, which leaves many of them with something to complain about.
void SeatCarelessly(LevelInPlay& play) {
    for (const People::MovableEntity* passenger : LevelInPlay::Passengers()) {
        const std::vector<Seat*> seats = Seats();
        const auto free = std::ranges::find(seats, nullptr, &Seat::GetEntity);
        if (passenger->GetSeat() || free == seats.end()) continue;
        play.Player().Drag(Player::At(passenger->Owner()), play.DropAim((*free)->Owner()));
    }
}

}  // namespace

void Point(benchmark::State& state, const std::string& level) {
    const int stop = BusiestStop(level);
    LevelInPlay play(level);
    play.PlayUpTo(stop);
    SeatCarelessly(play);

    std::vector<Player::Aim> tour;
    for (const People::MovableEntity* passenger : LevelInPlay::Passengers())
        tour.push_back(Player::At(passenger->Owner()));
    MeasureTour(state, play, tour);
}

void Drag(benchmark::State& state, const std::string& level) {
    const int stop = BusiestStop(level);
    LevelInPlay play(level);
    play.PlayUpTo(stop);
    SeatCarelessly(play);

    const auto passengers = LevelInPlay::Passengers();
    const auto movable = std::ranges::find_if(passengers, &People::MovableEntity::CanBeMoved);
    if (movable != passengers.end()) play.Player().Grab(Player::At((*movable)->Owner()));
    std::vector<Player::Aim> tour;
    for (const Seat* seat : Seats()) tour.push_back(play.DropAim(seat->Owner()));
    MeasureTour(state, play, tour);
}

}  // namespace Benchmarks
