// Turns any bytes into the unfinished play of some level, resumes it and plays on.

#include <map>

#include <fuzzer/FuzzedDataProvider.h>

#include "game/MidProgress/MidProgressEntityLoader.h"
#include "game/MidProgress/MidProgressGridObjectLoader.h"
#include "game/MidProgress/MidProgressGridParentLoader.h"
#include "game/MidProgress/MidProgressInteractableElementLoader.h"
#include "game/MidProgress/MidProgressSeatLoader.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/playtest/Improviser.h"
#include "tests/playtest/Watchdog.h"

namespace {

using namespace Levels::SaveData::EntitiesSaveData;
using namespace MidProgress;
using Ids = std::vector<int>;
using Levels::SaveData::LevelMidProgress;

/// One choice in so many is a wild one. A record that is nearly right gets much farther than plain rubbish.
constexpr int WildOnceIn = 16;

// Lists what is in the world at the moment of the call, so the level has to be entered first.
template <class Loader>
Ids IdsOf() {
    Ids ids;
    for (const Loader* loader : Engine::Global<Engine::World>().FindAll<Loader>()) ids.push_back(loader->ID());
    return ids;
}

/// What the level being played can save.
struct Layout {
    // These initialisers run when a Layout is constructed and read whichever level is then in
    // play. The ids in all are asked for by the base class and feed the wild choices of Forger.
    Ids all = IdsOf<MidProgressLoaderBase>();
    Ids seats = IdsOf<MidProgressSeatLoader>();
    Ids entities = IdsOf<MidProgressEntityLoader>();
    Ids grids = IdsOf<MidProgressGridParentLoader>();
    Ids blocks = IdsOf<MidProgressGridObjectLoader>();
    Ids props = IdsOf<MidProgressInteractableElementLoader>();
    int lastStop = Testing::Integer("current-stop").MaxValue();
    int maxScore = Testing::Integer("max-score").Value();
};

/// Makes up unfinished play from the fuzzer's bytes.
class Forger {
public:
    Forger(FuzzedDataProvider& bytes, const Layout& layout) : _bytes(bytes), _layout(layout) {}

    // Each choice uses up fuzzer bytes, so the order of the steps is part of what an input means:
    // moving one changes the play that the same bytes give. Once the bytes run out,
    // FuzzedDataProvider returns the lower bound or false, so the rest of a short input turns into
    // tame records.
    LevelMidProgress Forge() {
        // Unfinished play lies before the last stop: a lastStop of 5 gives 1 to 4.
        const int stop = Within(1, std::max(1, _layout.lastStop - 1));
        const int score = _bytes.ConsumeBool() ? Within(0, _layout.maxScore) : 0;
        for (const int id : _layout.entities) {
            if (auto* record = Add<EntitySaveData>(id)) record->PositionData.SeatID = OneOf(_layout.seats);
        }
        for (const int id : _layout.blocks) {
            if (auto* record = Add<GridObjectSaveData>(id)) Place(*record);
        }
        for (const int id : _layout.props) {
            if (auto* record = Add<InteractableObjectSaveState>(id)) record->Active = _bytes.ConsumeBool();
        }
        for (const int id : _layout.seats) {
            if (auto* record = Add<DirtySaveData>(id)) record->Dirty = _bytes.ConsumeBool();
        }
        return {stop, score, _records};
    }

private:
    bool IsWild() { return _bytes.ConsumeIntegralInRange(1, WildOnceIn) == WildOnceIn; }

    int Within(int least, int most) {
        // A wild number ignores the range and can be any int, negative ones included.
        return IsWild() ? _bytes.ConsumeIntegral<int>() : _bytes.ConsumeIntegralInRange(least, most);
    }

    // Picks from the fitting ids or, on a wild choice, from all. A wild index may also miss the
    // list, and then the number itself is the answer: -3 turns into a huge size_t, fails the
    // comparison and is cast back to -3. The list must not be empty, or the range given to Within
    // would end below its start.
    int OneOf(const Ids& fitting) {
        const Ids& ids = IsWild() ? _layout.all : fitting;
        const auto index = static_cast<std::size_t>(Within(0, static_cast<int>(ids.size()) - 1));
        return index < ids.size() ? ids[index] : static_cast<int>(index);
    }

    /// None when the record is to be missing.
    template <class Record>
    Record* Add(int id) {
        if (IsWild()) return nullptr;
        const auto record = std::make_shared<Record>();
        record->ID = id;
        // A wild key files the record under another id while its own ID stays right, and may
        // replace a record already there. The entry shares ownership, so the pointer returned
        // below lasts as long as the entry does.
        _records[IsWild() ? OneOf(_layout.all) : id] = record;
        return record.get();
    }

    void Place(GridObjectSaveData& record) {
        constexpr int LargestFloor = 6;
        record.GridParentId = OneOf(_layout.grids);
        // Both ends are included, so 0 to 6. The size of the chosen grid is not looked at, so even
        // a tame cell can lie outside a small floor.
        record.x = Within(0, LargestFloor);
        record.y = Within(0, LargestFloor);
    }

    FuzzedDataProvider& _bytes;
    const Layout& _layout;
    LevelMidProgress::Objects _records;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // These statics are kept from one input to the next: the game is started once, and the layout
    // of a level is gathered once.
    static const std::vector<std::string> AllLevels = Playtest::LevelsMeant("all");
    static Playtest::Game game;
    static std::map<std::string, Layout> layouts;

    FuzzedDataProvider bytes(data, size);
    const std::string& level = AllLevels[bytes.ConsumeIntegralInRange<std::size_t>(0, AllLevels.size() - 1)];
    // The layout can only be read from a level in play, hence Enter before try_emplace, which
    // constructs the Layout on the spot.
    if (!layouts.contains(level)) {
        game.Enter(level);
        layouts.try_emplace(level);
    }
    // A level of one round is never left unfinished, and reads no record.
    if (layouts.at(level).lastStop < 2) return -1;

    const Playtest::Watchdog watchdog(game, {"does not fit this level", "SAVE DATA NOT THE CORRECT TYPE"});
    // The record has to be in place before the level is entered again, for that is when it is
    // resumed.
    Testing::Level(level).SetMidProgressData(Forger(bytes, layouts.at(level)).Forge());
    game.Enter(level);
    Playtest::Dice dice(1);
    Playtest::Improviser(game, dice).PlayOn();
    // The game goes on to the next input, so the log of this one is dropped.
    game.ForgetLog();
    return 0;
}
