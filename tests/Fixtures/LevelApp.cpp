/*
 * Plays one catalogue level from text supplied by a test. The constructor writes the text to a
 * file, redirects the level's scene to it, registers its listeners and then calls Reenter, which
 * loads the scene and takes it through its start. The listeners keep the event log, the round
 * count and the ended flag, and CompleteStop waits on the last two.
 */
#include "tests/Fixtures/LevelApp.h"

#include <algorithm>

#include "engine/Data/SceneLoader.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SelectedLevel.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "tests/Fixtures/Campaign.h"
#include "tests/Fixtures/SharedAssets.h"

namespace Testing {

using Engine::GetAsset;

namespace {

MovePerson::PeopleQueue& Queue() {
    return GetAsset<MovePerson::PeopleQueue>("seating/people-queue");
}

}  // namespace

LevelApp::LevelApp(const std::string& level, const std::string& assets) {
    AddAssets(assets);
    Engine::Global<Engine::SceneLoader>().Redirect(Level().Scene(), DataFolder().Write("level.yaml", level));
    GetAsset<Levels::SelectedLevel>("catalogue/selected-level").Set(Level());
    SetLanguage("en");

    for (const char* key : {"round-started", "door-closed", "bus-started", "bus-stopped", "trigger-people-down",
                            "save-mid-level-progress", "level-ended"}) {
        Event(key).Register(this, [this, key] { _events.emplace_back(key); });
    }
    // Counted apart from the log, because TakeEvents empties the log.
    Event("round-started").Register(this, [this] { ++_roundsBegun; });
    Event("level-ended").Register(this, [this] { _ended = true; });
    Reenter();
}

void LevelApp::Reenter() {
    // Left set, it would end the next CompleteStop at once.
    _ended = false;
    Engine::Global<Engine::SceneLoader>().LoadNow(Level().Scene());
    Step();
    // Saved play is restored after the scene's first step and before the level is announced as
    // loaded.
    if (Level().HasMidLevelProgress()) Event("load-mid-level-progress").Fire();
    Step(3);
    Event("level-finished-loading").Fire();
    Run(1);
}

Levels::LevelData& LevelApp::Level() {
    return Testing::Level("heatherby-1");
}

void LevelApp::Sit(const std::string& name, const std::string& seat) {
    auto& entity = Find<People::MovableEntity>(name);
    entity.LeaveSeat();
    Find<Seat>(seat).FillFromQueue(entity, Queue());
    Step();
}

std::string LevelApp::PlaceOf(const std::string& name) const {
    const auto& entity = Find<People::MovableEntity>(name);
    if (const Seat* seat = entity.GetSeat()) return seat->Owner().Name();
    // A queued passenger whose object is inactive counts as "nowhere".
    return Queue().IsWaiting(entity) && entity.Owner().IsActiveInHierarchy() ? "waiting" : "nowhere";
}

bool LevelApp::Exists(const std::string& name) const {
    const auto components = Engine::Global<Engine::World>().FindAll<Engine::Component>();
    // Searches through components, so an object without any is not found.
    return std::ranges::any_of(components, [&name](const auto* part) { return part->Owner().Name() == name; });
}

void LevelApp::CompleteStop() {
    // Taken before firing, so a round that starts during the event itself still counts.
    const int before = _roundsBegun;
    Event("complete-round").Fire();
    if (!RunUntil([&] { return _ended || _roundsBegun > before; })) throw std::runtime_error("the stop never ended");
    Run(1);
}

}  // namespace Testing
