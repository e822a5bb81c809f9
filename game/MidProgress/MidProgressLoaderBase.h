#pragma once

#include <memory>

#include "engine/Scene/Component.h"
#include "game/Levels/SaveData/EntitiesSaveData.h"

namespace MidProgress {

using Levels::SaveData::EntitiesSaveData::ObjectSaveData;

/// Saves and restores the state of one object of an unfinished level, under an id that is unique in the level.
class MidProgressLoaderBase : public Engine::Component {
public:
    static constexpr int NoId = -1;

    void Describe(Engine::Fields& fields) override;

    int ID() const { return _id; }

    /// Before any record is loaded: gives up a place that another's record may claim. The record may be none.
    virtual void PrepareLoad(const ObjectSaveData* /*objectSaveData*/) {}
    virtual void Load(const ObjectSaveData& objectSaveData, int currentStop) = 0;
    /// After every record is loaded: finds a place for what is left without one.
    virtual void FinishLoad() {}
    /// None when there is nothing worth keeping.
    virtual std::shared_ptr<ObjectSaveData> GetSaveData() const = 0;

protected:
    template <class Record>
    std::shared_ptr<Record> NewRecord() const {
        auto record = std::make_shared<Record>();
        record->ID = _id;
        return record;
    }

    /// The record as a `Record`; any other kind is logged and gives none.
    template <class Record>
    static const Record* Expect(const ObjectSaveData& objectSaveData) {
        const auto* record = dynamic_cast<const Record*>(&objectSaveData);
        if (!record) LogWrongType();
        return record;
    }

private:
    static void LogWrongType();

    int _id = NoId;
};

}  // namespace MidProgress
