/*
 * Builds a playable seating scene from a one-line map. Parse turns the text into cells, the
 * Describe functions turn the cells into scene YAML, and the constructor loads that YAML, links
 * each cell to its seat and occupant, and seats the occupants one by one. SeatName and EntityName
 * tie the steps together: the names written into the YAML are the ones looked up afterwards. Words
 * of a cell that the YAML does not carry, such as `dirty` or `food`, are applied by Furnish after
 * loading.
 */
#include "tests/Fixtures/SeatMap.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "engine/Core/Format.h"
#include "engine/Data/Yaml.h"
#include "game/Events/Variables.h"
#include "game/People/Traits/TraitBases.h"
#include "game/Seats/Food.h"
#include "game/Utils/Lists.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Testing {
namespace {

using Cell = SeatMap::Cell;
using Engine::GetAsset;
using Engine::Join;
using Words = std::vector<std::string>;

// Drops empty words, so repeated separators do no harm and an empty text gives an empty list:
// "a,,b" gives "a" and "b".
Words Split(const std::string& text, char separator) {
    Words words;
    std::istringstream stream(text);
    for (std::string word; std::getline(stream, word, separator);) {
        if (!word.empty()) words.push_back(word);
    }
    return words;
}

/// What stands before the first separator, and what after it.
std::pair<std::string, std::string> Halves(const std::string& text, char separator) {
    // Without a separator `at` is npos, so the first half is the whole text and the second is
    // empty. "eat=soup" gives "eat" and "soup", while "kid" gives "kid" and "".
    const std::size_t at = text.find(separator);
    return {text.substr(0, at), at == std::string::npos ? "" : text.substr(at + 1)};
}

/// The parameter of a word, if the word is there.
std::optional<std::string> Lookup(const Words& words, const std::string& key) {
    // A word without a parameter answers an empty string, which still counts as found. Flags such
    // as `kid` rely on this. If a key is repeated, its first word wins.
    for (const std::string& word : words) {
        if (auto [name, value] = Halves(word, '='); name == key) return value;
    }
    return std::nullopt;
}

/// The first of the words that is a key of the asset file.
std::optional<std::string> AssetAmong(const Words& words, const std::string& file) {
    // The order of the words decides, not that of the file. The answer carries the file's name in
    // front, ready for GetAsset or a reference in the YAML.
    const Engine::Node assets = Engine::LoadYaml(Engine::ContentFile("assets", file));
    for (const std::string& word : words) {
        if (assets.Find(word)) return file + "/" + word;
    }
    return std::nullopt;
}

std::string SeatName(const Cell& cell) {
    return Engine::Format("r{0}c{1}", cell.row, cell.column);
}

std::string EntityName(const Cell& cell) {
    // Split leaves no empty words, so word[0] exists. An occupant without a name is called after
    // its seat, such as "At-r0c1", which keeps unnamed occupants distinct.
    const auto name =
        std::ranges::find_if(cell.occupant, [](const std::string& word) { return std::isupper(word[0]); });
    return name == cell.occupant.end() ? "At-" + SeatName(cell) : *name;
}

template <class Test>
std::string SeatsWhere(const std::vector<Cell>& cells, Test test) {
    Words names;
    for (const Cell& cell : cells) {
        if (test(cell)) names.push_back(SeatName(cell));
    }
    return "[" + Join(names) + "]";
}

std::string DescribeRings(const Cell& cell, const std::vector<Cell>& cells) {
    // Compares addresses to leave the seat itself out of its rings. Distances are absolute, so
    // both sides count alike. For r1c1 the second ring can hold r1c3, the seats r0c0 to r0c2 and
    // r2c0 to r2c2, as far as the map has them. The third ring also repeats the row's seats from
    // the first two.
    const auto ring = [&](auto holds) {
        return SeatsWhere(cells, [&](const Cell& other) {
            return &other != &cell && holds(std::abs(other.row - cell.row), std::abs(other.column - cell.column));
        });
    };
    return Engine::Format(
        "tier1Seats: {0}, tier2Seats: {1}, tier3Seats: {2}",
        ring([](int rows, int columns) { return rows == 0 && columns == 1; }),
        ring([](int rows, int columns) { return rows == 0 ? columns == 2 : rows == 1 && columns <= 1; }),
        ring([](int rows, int) { return rows == 0; }));
}

std::string DescribeSeat(const Cell& cell, const std::vector<Cell>& cells) {
    const auto flag = [&cell](const std::string& word) { return Lookup(cell.place, word) ? "true" : "false"; };
    // The row is negated, so later rows lie lower: r2c1 stands at [1, -2]. Doubled braces come out
    // as single ones, since single braces mark the arguments.
    return Engine::Format(R"(
  {0}:
    position: [{1}, {2}]
    rotation: {3}
    children: {{Anchor: {{}}}}
    Seat: {{{4}, seatType: {5}, isWindowSeat: {6}, isAisleSeat: {7}, isSpecialSeat: {8},
           personPosition: Anchor, arrowPosition: Anchor, dirtyParent: Anchor, seatUpdater: seating/updater,
           seatRepository: seating/seat-repository, peopleQueue: seating/people-queue,
           canShowComplains: variables/can-show-complains}})",
                          SeatName(cell), cell.column, -cell.row, Lookup(cell.place, "turned").value_or("0"),
                          DescribeRings(cell, cells), AssetAmong(cell.place, "seat-types").value_or("seat-types/seat"),
                          flag("window"), flag("aisle"), flag("special"));
}

std::string DescribeWish(const std::string& word) {
    using namespace People::Traits;
    const auto [key, value] = Halves(word, '=');
    const Trait& trait = GetAsset<Trait>("traits/" + key);
    // The trait's type decides under which key the value is written. The empty value is tested
    // first, so a wish without a parameter gets a number of 0 whatever its type. Only the last
    // case splits at `&`: there "Box&Case" becomes a list of two entities.
    const std::string parameter = value.empty()                      ? "number: 0"
                                  : trait.Is<Wedding::PersonTrait>() ? "person: " + value
                                  : trait.Is<Wedding::FamilyTrait>() ? "shape: shapes/" + value
                                  : trait.Is<Wedding::FoodTrait>()   ? "food: foods/" + value
                                  : trait.Is<PositionTraits::NumberTrait>()
                                      ? "number: " + value
                                      : "movableEntities: [" + Join(Split(value, '&')) + "]";
    return "{trait: traits/" + key + ", " + parameter + "}";
}

std::string DescribeWishes(const Cell& cell) {
    // These words are read elsewhere and name no trait, so looking them up as wishes would ask for
    // assets such as traits/kid. Only the half before the `=` is compared, which also catches
    // `leaves=2`.
    const Words notWishes{"kid", "leaves", "waiting", "exhibit"};
    Words wishes;
    for (const std::string& word : cell.occupant) {
        if (std::isupper(word[0]) || Utils::Contains(notWishes, Halves(word, '=').first)) continue;
        wishes.push_back(DescribeWish(word));
    }
    return "traitsExtra: [" + Join(wishes) + "]";
}

std::string DescribeKind(const Cell& cell) {
    // The first match wins. Items and plates return before any wishes are described, so wishes on
    // them have no effect, and `item` and `plate` need no place in notWishes.
    if (Lookup(cell.occupant, "item")) return "template: people/item";
    if (const auto food = Lookup(cell.occupant, "plate")) return "template: people/plate, with: {food: " + *food + "}";
    if (const auto shape = Lookup(cell.occupant, "exhibit")) {
        return Engine::Format("template: people/exhibit, MovableObjectWithFace: {{personShape: shapes/{0}, {1}}}",
                              *shape, DescribeWishes(cell));
    }
    return Engine::Format("template: people/passenger, Person: {{name: {0}, age: {1}, {2}}}", EntityName(cell),
                          Lookup(cell.occupant, "kid") ? 12 : 13, DescribeWishes(cell));
}

// Without `leaves` the stop is written as -1, which lies outside the ride's stops of 0 to
// LastStop.
std::string DescribeEntity(const Cell& cell) {
    return Engine::Format("\n  {0}: {{{1}, PersonGoDown: {{stopDown: {2}}}}}", EntityName(cell), DescribeKind(cell),
                          Lookup(cell.occupant, "leaves").value_or("-1"));
}

bool IsOffGrid(const Cell& cell) {
    return Lookup(cell.place, "off-grid").has_value();
}

std::string DescribeGrid(const std::vector<Cell>& cells) {
    std::size_t columns = 0;
    for (const Cell& cell : cells) columns = std::max(columns, static_cast<std::size_t>(cell.column) + 1);
    // Parse lists the cells by row, so the last cell has the highest row; the map must hold at
    // least one seat. Places without a seat, and seats off the grid, stay "~", which is null in
    // YAML. For ". # ." the grid is one row of r0c0, ~ and r0c2.
    std::vector<Words> grid(static_cast<std::size_t>(cells.back().row) + 1, Words(columns, "~"));
    for (const Cell& cell : cells) {
        if (!IsOffGrid(cell)) grid[cell.row][cell.column] = SeatName(cell);
    }

    Words rows;
    for (const Words& row : grid) rows.push_back("[" + Join(row) + "]");
    return "[" + Join(rows) + "]";
}

std::string DescribeScene(const std::vector<Cell>& cells) {
    std::string yaml =
        "BakedSeats: {currentSeatsLocator: seating/current-seats, seats: " + DescribeGrid(cells) + "}\n" +
        "ForceUpdateSeatEveryUpdate: {seatUpdater: seating/updater, seats: " + SeatsWhere(cells, IsOffGrid) + "}\n" +
        "children:";
    // Each description begins with its own line break, so the pieces can be joined as they are.
    // Seats and occupants become siblings under `children`.
    for (const Cell& cell : cells)
        yaml += DescribeSeat(cell, cells) + (cell.occupant.empty() ? "" : DescribeEntity(cell));
    return yaml;
}

// Puts the shared ride variables back to a known start, since they are assets and not part of the
// scene.
void StartRide() {
    auto& currentStop = Integer("current-stop");
    currentStop.SetMaxValue(SeatMap::LastStop);
    currentStop.SetValue(0);
    Integer("max-score").Reset();
    GetAsset<Events::StringListVariable>("variables/flight-list")
        .SetValue(std::make_shared<Words>(Words{"AB1", "CD2", "EF3"}));
}

void Furnish(Seat& seat, const Words& place) {
    if (Lookup(place, "dirty")) seat.SetDirty(nullptr, nullptr);
    if (const auto food = Lookup(place, "food")) seat.SetFood(GetAsset<Seats::Food>("foods/" + *food));
    // Only the first characteristic among the words is added. The seat type is missing here
    // because DescribeSeat has already written it.
    if (const auto characteristic = AssetAmong(place, "characteristics")) {
        seat.AddSeatCharacteristic(GetAsset<Seats::SeatCharacteristic>(*characteristic));
    }
}

}  // namespace

std::vector<Cell> SeatMap::Parse(const std::string& map) {
    std::vector<Cell> cells;
    int row = 0;
    int column = 0;
    for (const std::string& text : Split(map, ' ')) {
        // A slash starts a row only as a word of its own, with spaces around it.
        if (text == "/") {
            ++row;
            column = 0;
            continue;
        }
        // The note is cut off first, so an `@` after the colon belongs to the note.
        const auto [description, note] = Halves(text, ':');
        const auto [occupant, place] = Halves(description, '@');
        // A `#` adds no cell but still moves the column on: ". # Bo" gives r0c0 and r0c2. That is
        // why a cell's index in the list can differ from its column.
        if (occupant != "#")
            cells.push_back({row, column, Split(occupant == "." ? "" : occupant, ','), Split(place, ','), note});
        ++column;
    }
    return cells;
}

SeatMap::SeatMap(TestApp& app, const std::string& map, Order order) : _app(app), _cells(Parse(map)) {
    Engine::Global<Engine::World>().UnloadScene();
    // Runs before the new scene loads, so its objects start with the ride at stop 0.
    StartRide();
    const Engine::SceneObject& scene = app.Load(DescribeScene(_cells));
    app.Step();

    // Points into _cells, which no longer grows once it has been parsed.
    std::vector<const Cell*> boarders;
    for (Cell& cell : _cells) {
        cell.seat = scene.Find(SeatName(cell))->GetComponent<Seat>();
        Furnish(*cell.seat, cell.place);
        if (cell.occupant.empty()) continue;
        cell.entity = scene.Find(EntityName(cell))->GetComponent<People::MovableEntity>();
        // Waiting occupants are linked to their cell but not seated.
        if (!Lookup(cell.occupant, "waiting")) boarders.push_back(&cell);
    }
    if (order == Order::Backwards) std::ranges::reverse(boarders);
    for (const Cell* cell : boarders) {
        Move(*cell->entity, *cell->seat);
        // Gives each arrival a frame of its own, so updates see the passengers come one after
        // another.
        app.Step();
    }
}

Seat& SeatMap::At(int row, int column) const {
    // Looks the seat up by its generated name, so a place marked `#` has nothing to find.
    return _app.Find<Seat>(SeatName({row, column}));
}

People::TraitableEntity& SeatMap::operator[](const std::string& name) const {
    return _app.Find<People::TraitableEntity>(name);
}

void SeatMap::Move(People::MovableEntity& entity, Seat& seat) {
    // The old seat is given up before the new one is filled, so the entity is not held by two
    // seats at once.
    entity.LeaveSeat();
    seat.FillSeat(entity);
}

People::TraitExtra Wish(const std::string& key) {
    return {.Trait = GetAsset<People::Traits::Trait>("traits/" + key)};
}

}  // namespace Testing
