/*
 * Lets an action leave a mess behind: it remembers which particles belong to which passenger from
 * the moment the action is shown until the passenger gets off, then dirties the seat and plays the
 * particles once more.
 */
#include "game/People/PersonAction.h"

#include "engine/Data/Template.h"
#include "engine/Motion/ParticleSystem.h"
#include "engine/Scene/Fields.h"
#include "game/People/TraitableEntity.h"
#include "game/Seats/Seat.h"

namespace People::Actions {

void PersonAction::Describe(Engine::Fields& fields) {
    fields.Optional("affectsNeighbours", _affectsNeighbours);
}

void GetDirtySeatOnGoDown::Describe(Engine::Fields& fields) {
    PersonAction::Describe(fields);
    fields.Required("dirtyObject", _dirtyObject);
    fields.Optional("dirtyObjectStanding", _dirtyObjectStanding);
}

void GetDirtySeatOnGoDown::OnAdded(TraitableEntity& person, Engine::ParticleSystem* particles) {
    // Drops any earlier entry first, so a passenger has at most one, and none when the action now
    // comes without particles.
    Forget(person);
    if (!particles) return;
    particles->Play();
    _popcornParticles.push_back({person, particles});
}

void GetDirtySeatOnGoDown::OnGoDown(TraitableEntity& person) {
    // The passenger must still hold its seat here, which is why TraitableEntity::GoDown tells the
    // actions before it runs the base step.
    if (Seat* seat = person.GetSeat()) SetDirty(*seat);
    for (const Spill& spill : _popcornParticles) {
        if (spill.person == &person && spill.particles) spill.particles->Play();
    }
    // Waits until the loop is done, since erasing during it would invalidate its iterators.
    Forget(person);
}

void GetDirtySeatOnGoDown::SetDirty(Seat& seat) const {
    seat.SetDirty(_dirtyObject.Get(), _dirtyObjectStanding.Get());
}

void GetDirtySeatOnGoDown::Forget(const TraitableEntity& person) {
    // The asset outlives levels, so the passengers of earlier ones are dropped too.
    std::erase_if(_popcornParticles,
                  [&person](const Spill& spill) { return !spill.person || spill.person == &person; });
}

}  // namespace People::Actions
