#pragma once

#include <unordered_set>
#include <vector>

#include "engine/Scene/Asset.h"
#include "game/Events/Events.h"

namespace People {

class TraitableEntity;

/// Every passenger of this level that has been seated at least once and still exists.
class PeopleRepository final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    void AddPerson(TraitableEntity& person);
    void RemovePerson(const TraitableEntity& person);
    void Reset();

    const std::vector<Engine::Ref<TraitableEntity>>& GetPeople() const { return _people; }
    bool EveryoneIsHappy() const;

protected:
    void OnEnable() override;

private:
    Engine::Ref<Events::BaseEvent> _levelEndEvent;
    std::vector<Engine::Ref<TraitableEntity>> _people;
    /// The same people. Every drop adds its passenger again, and must cost no more in a large venue.
    std::unordered_set<const TraitableEntity*> _listed;
};

}  // namespace People
