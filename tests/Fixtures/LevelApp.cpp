#include "tests/Fixtures/LevelApp.h"

#include <algorithm>
#include <fstream>

#include "engine/Data/SceneLoader.h"
#include "game/Events/Variables.h"
#include "game/Levels/LevelData.h"
#include "game/Levels/SelectedLevel.h"
#include "game/MovePerson/PeopleQueue.h"
#include "game/People/MovableEntity.h"
#include "game/Seats/Seat.h"
#include "game/Services/Localization/LocalizationUtility.h"

namespace Testing {

using Engine::GetAsset;

namespace {

Events::BaseEvent& Event(const std::string& key) {
    return GetAsset<Events::BaseEvent>("events/" + key);
}

MovePerson::PeopleQueue& Queue() {
    return GetAsset<MovePerson::PeopleQueue>("seating/people-queue");
}

}  // namespace

LevelApp::LevelApp(const std::string& level, const std::string& assets) {
    AddAssets(assets);
    const std::string path = DataFolder().Path() + "/level.yaml";
    std::ofstream(path) << level;
    Engine::Global<Engine::SceneLoader>().Redirect(Level().Scene(), path);
    GetAsset<Levels::SelectedLevel>("catalogue/selected-level").Set(Level());
    GetAsset<Services::Localization::LocalizationUtility>("localization/utility").SetLanguage("en");

    for (const char* key : {"round-started", "door-closed", "bus-started", "bus-stopped", "trigger-people-down",
                            "save-mid-level-progress", "level-ended"}) {
        Event(key).Register(this, [this, key] { _events.emplace_back(key); });
    }
    Event("round-started").Register(this, [this] { ++_roundsBegun; });
    Event("level-ended").Register(this, [this] { _ended = true; });
    Reenter();
}

void LevelApp::Reenter() {
    _ended = false;
    Engine::Global<Engine::SceneLoader>().LoadNow(Level().Scene());
    Step();
    if (Level().HasMidLevelProgress()) Fire("load-mid-level-progress");
    Step(3);
    Fire("level-finished-loading");
    Run(1);
}

Levels::LevelData& LevelApp::Level() {
    return GetAsset<Levels::LevelData>("catalogue/heatherby-1");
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
    return Queue().IsWaiting(entity) && entity.Owner().IsActiveInHierarchy() ? "waiting" : "nowhere";
}

bool LevelApp::Exists(const std::string& name) const {
    const auto components = Engine::Global<Engine::World>().FindAll<Engine::Component>();
    return std::ranges::any_of(components, [&name](const auto* part) { return part->Owner().Name() == name; });
}

void LevelApp::CompleteStop() {
    const int before = _roundsBegun;
    Fire("complete-round");
    if (!RunUntil([&] { return _ended || _roundsBegun > before; })) throw std::runtime_error("the stop never ended");
    Run(1);
}

void LevelApp::Fire(const std::string& event) {
    Event(event).Fire();
}

int LevelApp::Value(const std::string& variable) {
    return GetAsset<Events::IntVariable>("variables/" + variable).Value();
}

}  // namespace Testing
