#include "game/Pointer/DragInteraction.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/InputRegistry.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"

namespace Utils {

using namespace Engine;

void DragInteraction::Process(InteractionContext& context) {
    if (context.TimerHasExpired()) return context.PerformedAndStayPerformed();
    if (context.Phase() == InputPhase::Waiting) return Begin(context);

    if (context.Phase() == InputPhase::Started) {
        Follow(context);
    } else if (!context.IsButtonControl()) {
        return;
    }
    if (!context.IsActuated()) context.Canceled();
}

void DragInteraction::Begin(InteractionContext& context) {
    if (!context.IsActuated(PressPoint)) return;
    _timePressed = context.Time();
    _vector = {};
    context.Started();
    context.SetTimeout(Duration);
}

void DragInteraction::Follow(InteractionContext& context) {
    if (context.IsVectorControl()) _vector += context.ControlValue();
    if (context.Time() - _timePressed >= Duration || _vector.Length() >= ShareOfDiagonal * Screen::Size().Length())
        context.PerformedAndStayPerformed();
}

void DragInteractionInstaller::Install() {
    Global<InputRegistry>().AddInteraction<DragInteraction>("Drag");
    Global<InputRegistry>().AddComposite<DragComposite>("Drag");
}

void TestInputBehaviour::Describe(Fields& fields) {
    fields.Required("tap", _tap);
    fields.Required("hold", _hold);
}

void TestInputBehaviour::OnStart() {
    LogPhases(*_tap, "TAP");
    LogPhases(*_hold, "HOLD");
}

void TestInputBehaviour::LogPhases(InputAction& action, const char* name) {
    action.Started.Register(this, [name] { Log::Info("{0} STARTED", name); });
    action.Performed.Register(this, [name] { Log::Info("{0} PERFORMED", name); });
    action.Canceled.Register(this, [name] { Log::Info("{0} CANCELLED", name); });
}

}  // namespace Utils
