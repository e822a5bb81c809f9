#include "game/Types.h"

#include "game/Achievements/Types.h"
#include "game/Audio/Types.h"
#include "game/Authoring/Types.h"
#include "game/Blocks/Types.h"
#include "game/CameraUtils/Types.h"
#include "game/Dialog/Types.h"
#include "game/Events/Types.h"
#include "game/Levels/Types.h"
#include "game/MovePerson/Types.h"
#include "game/Notifications/Types.h"
#include "game/People/Traits/Types.h"
#include "game/People/Types.h"
#include "game/Platforms/Types.h"
#include "game/Pointer/Types.h"
#include "game/Render/Types.h"
#include "game/Rendering/Types.h"
#include "game/Seats/Types.h"
#include "game/Services/Localization/Types.h"
#include "game/Settings/Types.h"
#include "game/UI/Types.h"
#include "game/Utils/Types.h"

void RegisterGameTypes(Engine::TypeRegistry& types) {
    Achievements::RegisterTypes(types);
    Authoring::RegisterTypes(types);
    Blocks::RegisterTypes(types);
    Audio::RegisterTypes(types);
    Dialog::RegisterTypes(types);
    Notifications::RegisterTypes(types);
    Events::RegisterTypes(types);
    Levels::RegisterTypes(types);
    People::RegisterTypes(types);
    People::Traits::RegisterTypes(types);
    Seats::RegisterTypes(types);
    MovePerson::RegisterTypes(types);
    Platforms::RegisterTypes(types);
    Pointer::RegisterTypes(types);
    Render::RegisterTypes(types);
    Rendering::RegisterTypes(types);
    Services::Localization::RegisterTypes(types);
    Settings::RegisterTypes(types);
    UI::RegisterTypes(types);
    Utils::RegisterTypes(types);
    CameraUtils::RegisterTypes(types);
}
