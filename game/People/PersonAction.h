#pragma once

#include <utility>
#include <vector>

#include "engine/Scene/Asset.h"

class Seat;

namespace Engine {
class ParticleSystem;
class Template;
}  // namespace Engine
namespace People {
class TraitableEntity;
}

namespace People::Actions {

/// Something a passenger is doing, such as talking or sleeping. Traits put it on and look for it.
class PersonAction : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    bool AffectsNeighbours() const { return _affectsNeighbours; }

    virtual void OnGoDown(TraitableEntity& /*person*/) {}
    /// The dresser has begun to show the action, with these particles if it has any.
    virtual void OnAdded(TraitableEntity& /*person*/, Engine::ParticleSystem* /*particles*/) {}

private:
    bool _affectsNeighbours = false;
};

/// Messy eating: the seat stays dirty after the passenger has gone.
class GetDirtySeatOnGoDown final : public PersonAction {
public:
    void Describe(Engine::Fields& fields) override;

    void OnGoDown(TraitableEntity& person) override;
    void OnAdded(TraitableEntity& person, Engine::ParticleSystem* particles) override;
    void SetDirty(Seat& seat) const;

private:
    struct Spill {
        Engine::Ref<TraitableEntity> person;
        Engine::Ref<Engine::ParticleSystem> particles;
    };

    void Forget(const TraitableEntity& person);

    Engine::Ref<Engine::Template> _dirtyObject;
    Engine::Ref<Engine::Template> _dirtyObjectStanding;
    std::vector<Spill> _popcornParticles;
};

}  // namespace People::Actions
