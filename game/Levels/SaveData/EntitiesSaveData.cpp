/*
 * Converts the records of scene objects to JSON and back without losing their derived class.
 * Writing looks a record up in `Kinds` by its type to add a tag; reading looks the tag up there to
 * create the class, whose own Describe then handles the members. A new record class needs an entry
 * in that table, or both directions throw.
 */
#include "game/Levels/SaveData/EntitiesSaveData.h"

#include <algorithm>
#include <array>
#include <typeinfo>

#include "engine/Data/JsonFields.h"
#include "game/Levels/SaveData/TypeTags.h"

namespace Levels::SaveData::EntitiesSaveData {
namespace {

/// One class that an entry of an unfinished level can have.
struct Kind {
    std::string_view ClassName;
    const std::type_info* Type;
    std::shared_ptr<ObjectSaveData> (*Create)();

    std::string Tag() const { return TypeTags::For("Levels.SaveData.EntitiesSaveData." + std::string(ClassName)); }
};

template <class T>
constexpr Kind KindOf(std::string_view className) {
    // The lambda captures nothing, so it converts to a plain function pointer and the table can be
    // built at compile time.
    return {className, &typeid(T), []() -> std::shared_ptr<ObjectSaveData> { return std::make_shared<T>(); }};
}

constexpr std::array Kinds{
    KindOf<ObjectSaveData>("ObjectSaveData"),
    KindOf<DirtySaveData>("DirtySaveData"),
    KindOf<EntitySaveData>("EntitySaveData"),
    KindOf<GridObjectSaveData>("GridObjectSaveData"),
    KindOf<InteractableObjectSaveState>("InteractableObjectSaveState"),
};

const Kind& FindKind(auto matches) {
    const auto kind = std::ranges::find_if(Kinds, matches);
    if (kind == Kinds.end()) throw Engine::JsonError("an entry is not the record of a scene object");
    return *kind;
}

}  // namespace

void ObjectSaveData::Describe(Engine::JsonFields& fields) {
    fields.Member("ID", ID);
}

void DirtySaveData::Describe(Engine::JsonFields& fields) {
    fields.Member("Dirty", Dirty);
    ObjectSaveData::Describe(fields);
}

void PositionData::Describe(Engine::JsonFields& fields) {
    fields.Member("SeatID", SeatID);
}

void EntitySaveData::Describe(Engine::JsonFields& fields) {
    // A null position reads as not seated.
    std::optional position = PositionData;
    // The same call serves reading and writing, so the copy starts with the current value and is
    // put back afterwards. When writing, that changes nothing.
    fields.Member("PositionData", position);
    PositionData = position.value_or(EntitiesSaveData::PositionData());
    ObjectSaveData::Describe(fields);
}

void GridObjectSaveData::Describe(Engine::JsonFields& fields) {
    fields.Member("GridParentId", GridParentId);
    fields.Member("x", x);
    fields.Member("y", y);
    ObjectSaveData::Describe(fields);
}

void InteractableObjectSaveState::Describe(Engine::JsonFields& fields) {
    fields.Member("Active", Active);
    ObjectSaveData::Describe(fields);
}

void FromJson(const Engine::Json& json, std::shared_ptr<ObjectSaveData>& record) {
    const Engine::Json* tag = json.Find(TypeTags::Member);
    // An entry without a tag becomes a plain ObjectSaveData, which keeps the ID alone.
    record = tag ? FindKind([&](const Kind& kind) { return kind.Tag() == tag->As<std::string>(); }).Create()
                 : std::make_shared<ObjectSaveData>();
    Engine::FromJson(json, *record);
}

Engine::Json ToJson(const std::shared_ptr<ObjectSaveData>& record) {
    if (!record) throw Engine::JsonError("an entry of an unfinished level is empty");
    ObjectSaveData& entry = *record;
    Engine::Json::Object members;
    // Applied to a reference to a polymorphic class, `typeid` gives the class of the actual
    // object. Only a plain ObjectSaveData goes without a tag.
    if (typeid(entry) != typeid(ObjectSaveData)) {
        const Kind& kind = FindKind([&](const Kind& candidate) { return *candidate.Type == typeid(entry); });
        members.emplace_back(TypeTags::Member, Engine::ToJson(kind.Tag()));
    }
    Engine::JsonFields fields(members);
    entry.Describe(fields);
    return Engine::Json(std::move(members));
}

}  // namespace Levels::SaveData::EntitiesSaveData
