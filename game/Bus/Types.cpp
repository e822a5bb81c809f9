/*
 * Enters the components of this module into the registry it is given: lines and stops, engines,
 * doors, driving effects and the line displays, along with three components from the People
 * namespace.
 */
#include "game/Bus/Types.h"

#include "game/Bus/AutomaticBusEngine.h"
#include "game/Bus/BusLine.h"
#include "game/Bus/BusLineVisualization/BusLineVisualization.h"
#include "game/Bus/BusLineVisualization/BusRoadVisualization.h"
#include "game/Bus/BusLineVisualization/BusStopVisualization.h"
#include "game/Bus/BusLineVisualization/MultipleStopVisualization.h"
#include "game/Bus/BusLocator.h"
#include "game/Bus/BusStop.h"
#include "game/Bus/Doors.h"
#include "game/Bus/DrivingEffects.h"
#include "game/Bus/ManualBusEngine.h"
#include "game/People/DriverLimoLoader.h"
#include "game/People/DriverTransformLocator.h"

namespace Bus {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<BusLine>();
    types.Add<BusStop>();
    types.Add<BusLocator>();
    types.Add<AutomaticBusEngine>();
    types.Add<ManualBusEngine>();
    // The two concrete doors are added, but not their base VehicleDoor, which is abstract because
    // WaitUntilDoorIsClosed has no body there.
    types.Add<BusDoor>();
    types.Add<BoatDoor>();
    types.Add<BusWheels>();
    types.Add<ParticlesBySpeed>();
    types.Add<PlayParticlesWhenBusIsRunning>();
    types.Add<BusLineVisualization::BusLineVisualization>();
    types.Add<BusLineVisualization::MultipleStopVisualization>();
    types.Add<BusLineVisualization::BusStopVisualization>();
    types.Add<BusLineVisualization::BusRoadVisualization>();
    // These live in the People namespace but are registered with the vehicles, so RegisterTypes
    // has to run before they can be looked up in this registry.
    types.Add<People::DriverTransformLocator>();
    types.Add<People::DriverTransformAssigner>();
    types.Add<People::Driver::DriverLimoLoader>();
}

}  // namespace Bus
