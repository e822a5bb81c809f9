/*
 * Links the driver in the scene to an asset that others can read. On creation the assigner writes
 * its object and its dresser into the locator, replacing whatever was there.
 */
#include "game/People/DriverTransformLocator.h"

#include "engine/Scene/Fields.h"
#include "game/People/BaseDresser.h"

namespace People {

void DriverTransformLocator::Describe(Engine::Fields& fields) {
    fields.Optional("upOffset", _upOffset);
}

void DriverTransformAssigner::Describe(Engine::Fields& fields) {
    fields.Required("driverTransformLocator", _driverTransformLocator);
    fields.Required("baseDresser", _baseDresser);
}

void DriverTransformAssigner::OnCreate() {
    // UpPosition reads through this reference, so it can be asked only after this call.
    _driverTransformLocator->SetDriverTransform(Owner());
    _driverTransformLocator->SetDriverDresser(_baseDresser);
}

}  // namespace People
