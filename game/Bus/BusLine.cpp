/*
 * Lays the street from the configured stops, then keeps the current stop in step with the vehicle.
 * OnCreate places the stops, and the distance checks of later updates rest on those positions.
 * Each update makes the stop nearest the vehicle the current one, while the everyone-is-down event
 * starts the next round or ends the level. A loaded save jumps to its stop through the same
 * SetNextStop.
 */
#include "game/Bus/BusLine.h"

#include <algorithm>
#include <cstddef>
#include <limits>
#include <vector>

#include "engine/Core/Log.h"
#include "engine/Core/Random.h"
#include "engine/Data/Template.h"
#include "engine/Scene/Fields.h"
#include "game/Bus/AutomaticBusEngine.h"
#include "game/Bus/BusLocator.h"
#include "game/Events/Events.h"
#include "game/Events/Variables.h"
#include "game/Levels/SelectedLevel.h"
#include "game/MidProgress/MidGameLoader.h"

namespace Bus {

void BusLine::Describe(Engine::Fields& fields) {
    Levels::LevelScript::Describe(fields);
    fields.Required("busStops", _busStops);
    fields.Required("stopBackgroundPrefab", _stopBackgroundPrefab);
    fields.Required("backgroundPrefab", _backgroundPrefab);
    fields.Optional("backgroundPrefabVariations", _backgroundPrefabVariations);
    fields.Required("busLocator", _busLocator);
    fields.Optional("distanceBetweenBackgrounds", _distanceBetweenBackgrounds);
    fields.Optional("extraStreet", _extraStreet);
    fields.Optional("preStreet", _preStreet);
    fields.Required("everyoneIsDown", _everyoneIsDown);
    fields.Required("loadMidLevelProgressEvent", _loadMidLevelProgressEvent);
    fields.Required("selectedLevel", _selectedLevel);
    fields.Required("saveMidLevelProgressEvent", _saveMidLevelProgressEvent);
}

void BusLine::OnCreate() {
    _loadMidLevelProgressEvent->Register(this, &BusLine::LoadLevel);
    _maxScore->Reset();
    LayStreet();
    // Indices count from 0, so five stops give a maximum of 4. There must be at least one stop,
    // since Stop(0) is range-checked.
    _currentStop->SetMaxValue(StopCount() - 1);
    _currentStop->SetValue(0);
    Stop(0).SetStopNumber(0);
    Stop(0).NextStop(0, false);
    Engine::Log::Info("Next stop set {0}", _currentStop->Value());
}

void BusLine::OnStart() {
    _everyoneIsDown->Register(this, &BusLine::EveryoneIsDown);
    _levelFinishedLoadingEvent->Register(this, &BusLine::StartRound);
}

// The current stop changes halfway along a stretch, before the vehicle arrives: with stops at 0
// and 32, the second takes over past 16.
void BusLine::OnUpdate() {
    if (IsAtLastStop()) return;
    const int closest = GetIndexOfClosestBusStop();
    if (closest != _currentStop->Value()) SetNextStop(closest);
}

// The variable end is the index of the last tile laid. Distances of 3 and 1 put the stops on tiles
// 4 and 6, at x 32 and 48 with tiles 8 apart. The first stop's Distance is not used.
void BusLine::LayStreet() {
    // Tile 0, under the first stop, is part of the scene.
    int end = 0;
    for (int stop = 1; stop < StopCount(); ++stop) {
        const Bus::BusStopConfig& stretch = _busStops[static_cast<std::size_t>(stop)];
        for (int position = 0; position < stretch.Distance; ++position) {
            PlaceTile(*GetBackgroundPrefab(position, stretch.CustomBackgrounds), ++end);
        }
        PlaceTile(*_stopBackgroundPrefab, ++end);
        stretch.BusStop->Owner().SetPosition(TilePosition(end));
        stretch.BusStop->SetStopNumber(stop);
    }
    for (int tile = 1; tile <= _preStreet; ++tile) PlaceTile(*_backgroundPrefab, -tile);
    for (int tile = 1; tile <= _extraStreet; ++tile) PlaceTile(*_backgroundPrefab, end + tile);
}

void BusLine::PlaceTile(const Engine::Template& tile, int index) {
    tile.Instantiate(TilePosition(index), &Owner());
}

Engine::Vector2 BusLine::TilePosition(int index) const {
    return {static_cast<float>(index) * _distanceBetweenBackgrounds, 0};
}

// A custom tile at this position wins; otherwise chance decides. With three variations, draws 0 to
// 2 pick one of them and 3 the plain tile.
Engine::Ref<Engine::Template> BusLine::GetBackgroundPrefab(
    int position, const std::vector<CustomBackground>& customBackgrounds) const {
    const auto custom = std::ranges::find(customBackgrounds, position, &CustomBackground::Position);
    if (custom != customBackgrounds.end()) return custom->Prefab;
    if (_backgroundPrefabVariations.empty()) return _backgroundPrefab;

    const int variations = static_cast<int>(_backgroundPrefabVariations.size());
    const int draw = Engine::Random::Range(0, variations + 1);
    return draw == variations ? _backgroundPrefab : _backgroundPrefabVariations[static_cast<std::size_t>(draw)];
}

// Restoring stop 3 reveals stops 1 and 2 without queueing their boarders, disables stop 0 and then
// plays stop 3 as usual.
void BusLine::LoadLevel() {
    const auto* saved = MidProgress::SavedProgress(*_selectedLevel);
    if (!saved) return;
    for (int stop = 1; stop < saved->CurrentStop; ++stop) Stop(stop).NextStop(stop, true);
    SetNextStop(saved->CurrentStop);
    for (const auto& config : _busStops) config.BusStop->CheckPeopleAtStopAtLoad();
    // The vehicle must follow the current stop at once, or the next update would find the old stop
    // nearest and go back to it.
    if (auto* engine = _busLocator->BusEngine().As<AutomaticBusEngine>()) engine->SetBusPositionAtStop();
    Loaded.Fire();
}

void BusLine::SetNextStop(int nextStop) {
    // The old stop empties its queue before the new one adds its boarders; in the other order, a
    // queue shared by both would lose them.
    if (_currentStop->Value() < nextStop) Stop(_currentStop->Value()).DisableStop();
    _currentStop->SetValue(nextStop);
    Stop(nextStop).NextStop(nextStop, false);
    Engine::Log::Info("Next stop set{0}", _currentStop->Value());
}

void BusLine::EveryoneIsDown() {
    if (IsAtLastStop()) return EndLevel();
    StartRound();
    _saveMidLevelProgressEvent->Fire();
}

int BusLine::GetIndexOfClosestBusStop() const {
    int closest = -1;
    float smallest = std::numeric_limits<float>::infinity();
    for (int stop = 0; stop < StopCount(); ++stop) {
        const float distance = (StopPosition(stop) - BusPosition()).SquaredLength();
        if (distance >= smallest) continue;
        smallest = distance;
        closest = stop;
    }
    return closest;
}

// Searches from the far end, so the stops must be in order of x. A vehicle exactly at a stop has
// not passed it yet.
int BusLine::GetIndexOfMaxXStop() const {
    for (int stop = StopCount() - 1; stop > 0; --stop) {
        if (StopPosition(stop).x < BusPosition().x) return stop;
    }
    return 0;
}

// With stops at 0 and 32 and the vehicle at 8, this gives 1 - 24 / 32 = 0.25. It is not clamped:
// short of the first stop it is negative, and beyond the second it falls again. The two stops must
// lie apart.
float BusLine::RatioBetweenStops(int index1, int index2) const {
    const Engine::Vector2 target = StopPosition(index2);
    return 1 - Engine::Distance(BusPosition(), target) / Engine::Distance(StopPosition(index1), target);
}

Engine::Vector2 BusLine::StopPosition(int index) const {
    return Stop(index).Owner().Position();
}

BusStop& BusLine::Stop(int index) const {
    return *_busStops.at(static_cast<std::size_t>(index)).BusStop;
}

Engine::Vector2 BusLine::BusPosition() const {
    return _busLocator->BusEngine()->Owner().Position();
}

}  // namespace Bus
