#include "engine/Audio/OpenAlOutput.h"
#include "engine/Core/Time.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/benchmarks/Allocations.h"
#include "tests/benchmarks/LevelInPlay.h"
#include "tests/benchmarks/Levels.h"
#include "tests/benchmarks/Stopwatch.h"

namespace Benchmarks {
namespace {

using namespace Engine;
using Testing::Player;

/// Long enough for a card to open and a complaint to show.
constexpr float LingerSeconds = 0.5F;

/// What some frames cost.
struct Cost {
    int frames = 0;
    double milliseconds = 0;
    std::size_t allocations = 0;
};

std::vector<Seat*> Seats() {
    std::vector<Seat*> seats = Global<World>().FindAll<Seat>();
    std::erase_if(seats, [](const Seat* seat) { return !seat->Owner().IsActiveInHierarchy(); });
    return seats;
}

/// A level at its busiest stop, with sound, and the pointer going round and round in it.
class Tour {
public:
    explicit Tour(const std::string& level)
        : _stop(BusiestStop(level)),
          _play(level, [this](Application& application) { application.Provide<AudioOutput>(_speakers); }) {
        _play.PlayUpTo(_stop);
        SeatCarelessly();
    }

    void VisitPassengers() {
        for (const auto* passenger : LevelInPlay::Passengers()) _aims.push_back(Player::At(passenger->Owner()));
    }

    void CarryOverSeats() {
        const auto passengers = LevelInPlay::Passengers();
        const auto movable = std::ranges::find_if(passengers, &People::MovableEntity::CanBeMoved);
        if (movable != passengers.end()) _play.Player().Grab(Player::At((*movable)->Owner()));
        for (const Seat* seat : Seats()) _aims.push_back(_play.DropAim(seat->Owner()));
    }

    /// An iteration is one round, and its time is that of the average frame.
    void Measure(benchmark::State& state) {
        state.counters["passengers"] = static_cast<double>(LevelInPlay::Passengers().size());
        state.counters["allocations_first"] = static_cast<double>(GoRound().allocations);
        std::size_t later = 0;
        for ([[maybe_unused]] auto iteration : state) {
            const Cost cost = GoRound();
            later += cost.allocations;
            state.SetIterationTime(cost.milliseconds / 1000 / cost.frames);
        }
        state.counters["allocations_later"] = static_cast<double>(later);
    }

private:
    /// Seats whoever waits in the first free place, which leaves many of them with something to complain about.
    void SeatCarelessly() {
        for (const People::MovableEntity* passenger : LevelInPlay::Passengers()) {
            const std::vector<Seat*> seats = Seats();
            const auto free = std::ranges::find(seats, nullptr, &Seat::GetEntity);
            if (passenger->GetSeat() || free == seats.end()) continue;
            _play.Player().Drag(Player::At(passenger->Owner()), _play.DropAim((*free)->Owner()));
        }
    }

    Cost GoRound() {
        Cost cost;
        for (const Player::Aim& aim : _aims) {
            // A device mixes on a thread of its own, so that is no part of the frame.
            _speakers->Render(RoundToInt(LingerSeconds * OpenAlOutput::LoopbackRate));
            const Player::Aim spot = Player::OnScreen(aim());

            const int firstFrame = Time::Frame();
            const std::size_t before = AllocationCount();
            const Stopwatch watch;
            _play.Player().PointAt(spot);
            _play.Game().Run(LingerSeconds);
            cost.milliseconds += watch.Computed();
            cost.allocations += AllocationCount() - before;
            cost.frames += Time::Frame() - firstFrame;
        }
        return cost;
    }

    int _stop;
    std::shared_ptr<OpenAlOutput> _speakers = OpenAlOutput::OpenLoopback();
    LevelInPlay _play;
    std::vector<Player::Aim> _aims;
};

}  // namespace

void Point(benchmark::State& state, const std::string& level) {
    Tour tour(level);
    tour.VisitPassengers();
    tour.Measure(state);
}

void Drag(benchmark::State& state, const std::string& level) {
    Tour tour(level);
    tour.CarryOverSeats();
    tour.Measure(state);
}

}  // namespace Benchmarks
