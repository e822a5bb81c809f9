/*
 * Builds the owner of a notification from either a passenger or a placeholder.
 */
#include "game/Events/NotificationDto.h"

#include "game/People/TraitableEntity.h"

namespace Events {

// The id is copied now, because it must outlive the passenger for comparisons. A null entity gets
// 0.
NotificationOwner::NotificationOwner(People::TraitableEntity* entity)
    : _entity(entity), _entityId(entity ? entity->InstanceId() : 0) {}

NotificationOwner::NotificationOwner(std::shared_ptr<People::EmptyPerson> placeholder)
    : _placeholder(std::move(placeholder)) {}

}  // namespace Events
