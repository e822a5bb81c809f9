#pragma once

#include <vector>

#include "engine/Core/Math.h"
#include "engine/Core/Signal.h"
#include "game/Bus/BusStopConfig.h"
#include "game/Levels/LevelScript.h"

namespace Engine {
class Template;
}
namespace Events {
class BaseEvent;
}
namespace Levels {
class SelectedLevel;
}

namespace Bus {

class BusLocator;

/// The script of a level that drives along a line of stops. It lays the street, follows the vehicle from stop to
/// stop, and after each one starts the next round or ends the level.
class BusLine : public Levels::LevelScript {
public:
    void Describe(Engine::Fields& fields) override;

    const std::vector<Bus::BusStopConfig>& BusStopConfig() const { return _busStops; }
    Engine::Vector2 StopPosition(int index) const;

    /// Of two stops equally near the vehicle, the earlier.
    int GetIndexOfClosestBusStop() const;
    /// The last stop that the vehicle has passed, or the first when it has passed none.
    int GetIndexOfMaxXStop() const;
    /// How far the vehicle has come: 0 at the one stop, 1 at the other.
    float RatioBetweenStops(int index1, int index2) const;

    /// Fires when a saved level's stop has been restored.
    Engine::Signal<> Loaded;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;

    void LayStreet();
    void PlaceTile(const Engine::Template& tile, int index);
    Engine::Vector2 TilePosition(int index) const;
    Engine::Ref<Engine::Template> GetBackgroundPrefab(int position,
                                                      const std::vector<CustomBackground>& customBackgrounds) const;

    void LoadLevel();
    void SetNextStop(int nextStop);
    void EveryoneIsDown();

    BusStop& Stop(int index) const;
    int StopCount() const { return static_cast<int>(_busStops.size()); }
    Engine::Vector2 BusPosition() const;

    std::vector<Bus::BusStopConfig> _busStops;
    Engine::Ref<Engine::Template> _stopBackgroundPrefab;
    Engine::Ref<Engine::Template> _backgroundPrefab;
    std::vector<Engine::Ref<Engine::Template>> _backgroundPrefabVariations;
    Engine::Ref<BusLocator> _busLocator;
    float _distanceBetweenBackgrounds = 8;
    int _extraStreet = 0;
    int _preStreet = 0;
    Engine::Ref<Events::BaseEvent> _everyoneIsDown;
    Engine::Ref<Events::BaseEvent> _loadMidLevelProgressEvent;
    Engine::Ref<Levels::SelectedLevel> _selectedLevel;
    Engine::Ref<Events::BaseEvent> _saveMidLevelProgressEvent;
};

}  // namespace Bus
