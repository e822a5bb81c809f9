/*
 * Adds the pointer, glyph and drag code to the engine: eleven types go into the registry it is
 * handed, then two static installers run. Nothing here finds types by itself, so a new one needs
 * its own line.
 */
#include "game/Pointer/Types.h"

#include "game/Pointer/CursorAssist.h"
#include "game/Pointer/CursorAssistElement.h"
#include "game/Pointer/DragInteraction.h"
#include "game/Pointer/GlyphImage.h"
#include "game/Pointer/GlyphRepository.h"
#include "game/Pointer/PointerHandler.h"
#include "game/Pointer/Rumble.h"
#include "game/Pointer/Singleton.h"
#include "game/Pointer/UIPointerHandler.h"
#include "game/Pointer/VirtualMouseHandler.h"

namespace Pointer {

void RegisterTypes(Engine::TypeRegistry& types) {
    types.Add<UIPointerHandler>();
    types.Add<CursorAssist>();
    types.Add<CursorAssistElement>();
    types.Add<CursorAssistElementRepository>();
    types.Add<PointerHandler>();
    types.Add<Rumble>();
    types.Add<Singleton>();
    types.Add<VirtualMouseHandler>();
    types.Add<UI::Input::GlyphImage>();
    types.Add<UI::Input::GlyphRepository>();
    types.Add<Utils::TestInputBehaviour>();
    // These two take no registry; they do their own setting up.
    Utils::DragInteractionInstaller::Install();
    Utils::DragComposite::Init();
}

}  // namespace Pointer
