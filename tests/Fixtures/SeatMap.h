#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/People/Person.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/GameApp.h"

namespace Testing {

/// A small venue with the real passengers and traits, written as one line: "no-smells . smelly / hat@window #".
///
/// Rows run from the back to the front with a slash between them; cells are one unit apart. A cell is `#` for no
/// seat or `.` for an empty one, or else a list of words with commas between them that describes its occupant:
/// - a wish, with its parameter if it has one: `window`, `sit-with=Bo`, `bag=Box&Case`, `eat=soup`, `row=2`;
/// - a name, which begins with a capital; `kid`; `leaves=2`; `waiting`, for someone who is not seated yet;
/// - `item`, `plate=soup` or `exhibit=vase`, for an occupant that is no passenger.
///
/// After an `@` come words for the place: `window`, `aisle`, `special`, `dirty`, `turned=180`, `food=soup`,
/// `off-grid`, a seat type or a characteristic. Whatever follows a colon is the cell's note, for the test to read.
///
/// The first ring is the seat on either side. The second is the next seat along on either side and the three
/// nearest of each adjoining row. The third is the whole row.
class SeatMap {
public:
    enum class Order { Forwards, Backwards };

    /// The last stop of the ride; the current stop is 0.
    static constexpr int LastStop = 3;

    /// What the map says about one seat.
    struct Cell {
        int row = 0;
        int column = 0;
        std::vector<std::string> occupant;
        std::vector<std::string> place;
        std::string note;
        Engine::Ref<Seat> seat;
        Engine::Ref<People::MovableEntity> entity;
    };

    /// Replaces the scene, and seats everyone in this order, one each frame.
    SeatMap(TestApp& app, const std::string& map, Order order = Order::Forwards);

    /// Parses a map without building it.
    static std::vector<Cell> Parse(const std::string& map);

    const std::vector<Cell>& Cells() const { return _cells; }
    Seat& At(int row, int column) const;
    /// A seat of the back row, which in most maps is the only one.
    Seat& At(int column) const { return At(0, column); }
    People::TraitableEntity& operator[](const std::string& name) const;
    /// Lifts an entity, if it is seated, and drops it on a seat.
    static void Move(People::MovableEntity& entity, Seat& seat);

private:
    TestApp& _app;
    std::vector<Cell> _cells;
};

/// The record of one wish, for swapping traits.
People::TraitExtra Wish(const std::string& key);

}  // namespace Testing
