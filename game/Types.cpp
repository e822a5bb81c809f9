/*
 * Passes one registry through the registration function of each game area, so that a single call
 * makes all their types known. The areas keep their own lists: a new class goes into the list of
 * its area, while a new area needs both an include and a call here.
 */
#include "game/Types.h"

#include "game/Achievements/Types.h"
#include "game/Audio/Types.h"
#include "game/Authoring/Types.h"
#include "game/Blocks/Types.h"
#include "game/Bus/Types.h"
#include "game/CameraUtils/Types.h"
#include "game/Dialog/Types.h"
#include "game/Events/Types.h"
#include "game/InteractiveElements/Types.h"
#include "game/Levels/Types.h"
#include "game/Levels/Venues/Types.h"
#include "game/MidProgress/Types.h"
#include "game/MovePerson/Types.h"
#include "game/Notifications/Types.h"
#include "game/People/Traits/Types.h"
#include "game/People/Types.h"
#include "game/Platforms/Types.h"
#include "game/Pointer/Types.h"
#include "game/Render/Types.h"
#include "game/Rendering/Types.h"
#include "game/SaveData/Types.h"
#include "game/Seats/SeatObjects/Types.h"
#include "game/Seats/Types.h"
#include "game/Services/Localization/Types.h"
#include "game/Settings/Types.h"
#include "game/UI/Hud/Types.h"
#include "game/UI/Types.h"
#include "game/Utils/Types.h"

// Has to run before the content loader meets content that names one of these types.
void RegisterGameTypes(Engine::TypeRegistry& types) {
    Achievements::RegisterTypes(types);
    Audio::RegisterTypes(types);
    Authoring::RegisterTypes(types);
    Blocks::RegisterTypes(types);
    Bus::RegisterTypes(types);
    CameraUtils::RegisterTypes(types);
    Dialog::RegisterTypes(types);
    Events::RegisterTypes(types);
    InteractiveElements::RegisterTypes(types);
    Levels::RegisterTypes(types);
    // A nested area has its own call after that of the outer one, as People::Traits and
    // Seats::SeatObjects do below.
    Levels::Venues::RegisterTypes(types);
    MidProgress::RegisterTypes(types);
    MovePerson::RegisterTypes(types);
    Notifications::RegisterTypes(types);
    People::RegisterTypes(types);
    People::Traits::RegisterTypes(types);
    Platforms::RegisterTypes(types);
    Pointer::RegisterTypes(types);
    Render::RegisterTypes(types);
    Rendering::RegisterTypes(types);
    Seats::RegisterTypes(types);
    Seats::SeatObjects::RegisterTypes(types);
    SaveData::RegisterTypes(types);
    Services::Localization::RegisterTypes(types);
    Settings::RegisterTypes(types);
    // The HUD shares the UI namespace, where RegisterTypes is already taken, so its function has a
    // name of its own.
    UI::RegisterHudTypes(types);
    UI::RegisterTypes(types);
    Utils::RegisterTypes(types);
}
