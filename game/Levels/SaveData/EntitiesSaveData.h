#pragma once

#include <memory>

namespace Engine {
class Json;
class JsonFields;
}  // namespace Engine

namespace Levels::SaveData::EntitiesSaveData {

/// The saved state of one scene object of an unfinished level.
struct ObjectSaveData {
    /// The id of the object's saver in the level scene.
    int ID = 0;

    virtual ~ObjectSaveData() = default;
    virtual void Describe(Engine::JsonFields& fields);
};

/// A seat that was made dirty.
struct DirtySaveData : ObjectSaveData {
    bool Dirty = false;

    void Describe(Engine::JsonFields& fields) override;
};

/// Where an entity sits.
struct PositionData {
    static constexpr int NotSeated = -1;

    int SeatID = NotSeated;

    void Describe(Engine::JsonFields& fields);
};

/// A seated passenger or movable item.
struct EntitySaveData : ObjectSaveData {
    EntitiesSaveData::PositionData PositionData;

    void Describe(Engine::JsonFields& fields) override;
};

/// A block on a tile grid.
struct GridObjectSaveData : ObjectSaveData {
    int GridParentId = 0;
    int x = 0;
    int y = 0;

    void Describe(Engine::JsonFields& fields) override;
};

/// A tappable prop with two states.
struct InteractableObjectSaveState : ObjectSaveData {
    bool Active = false;

    void Describe(Engine::JsonFields& fields) override;
};

/// A record of a derived kind is stored with a type tag, from which reading builds that kind again.
void FromJson(const Engine::Json& json, std::shared_ptr<ObjectSaveData>& record);
Engine::Json ToJson(const std::shared_ptr<ObjectSaveData>& record);

}  // namespace Levels::SaveData::EntitiesSaveData
