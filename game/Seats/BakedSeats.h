#pragma once

#include <span>

#include "engine/Scene/Component.h"
#include "game/Seats/CurrentSeatsLocator.h"

namespace Engine {
class Node;
class Reader;
}  // namespace Engine

namespace SeatBaking {

/// All that baking needs to know of a seat.
struct SeatPlace {
    Engine::Vector2 position;
    bool isStanding = false;
};

/// How to read a layout whose seats are not evenly spaced.
struct BakeOptions {
    /// Spread over the layout's width and height, so that a wide aisle gets cells of its own.
    Engine::Vector2 extraSpace;
    /// Standing places do not set the pitch, and count as the row behind the one they stand in.
    bool discardStandingPlace = true;
};

inline constexpr int NoSeat = -1;

/// Sorts freely placed seats into columns and rows. Each cell holds an index into `places`, or `NoSeat`.
Extensions::TArray<int> BakeGrid(std::span<const SeatPlace> places, const BakeOptions& options = {});

/// Publishes the level's seat grid.
class BakedSeats final : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;
    /// Seat objects re-score their seats early on, and wishes then look at the grid.
    int CreationOrder() const override { return -10; }

    /// Fills the table from where the scene's active seats stand.
    void BakeSeats();

protected:
    void OnCreate() override;

private:
    /// Written as rows of seat names, the back row first, with `~` for a cell without a seat.
    struct Table : SeatGrid {
        void Read(const Engine::Node& node, Engine::Reader& reader);
    };

    Table _seats;
    Engine::Ref<CurrentSeatsLocator> _currentSeatsLocator;
    float _extraXSpace = 0;
    float _extraYSpace = 0;
    bool _discardStandingPlace = true;
};

}  // namespace SeatBaking
