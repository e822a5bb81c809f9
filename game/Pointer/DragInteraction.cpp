/*
 * Decides when a press becomes a drag, and registers that interaction and its composite under one
 * name. Process takes a press through its phases: started once the control is pushed far enough,
 * performed after enough time or travel, and canceled on release. A separate component logs the
 * phases of two other actions.
 */
#include "game/Pointer/DragInteraction.h"

#include "engine/Core/Global.h"
#include "engine/Core/Log.h"
#include "engine/Input/InputAction.h"
#include "engine/Input/InputRegistry.h"
#include "engine/Scene/Fields.h"
#include "engine/System/Screen.h"

namespace Utils {

using namespace Engine;

namespace {

/// How far the pointer travels to start a drag, as a share of the screen's diagonal.
constexpr float ShareOfDiagonal = 0.01F;

}  // namespace

void DragInteraction::Process(InteractionContext& context) {
    if (context.TimerHasExpired()) return context.PerformedAndStayPerformed();
    if (context.Phase() == InputPhase::Waiting) return Begin(context);

    if (context.Phase() == InputPhase::Started) {
        Follow(context);
    } else if (!context.IsButtonControl()) {
        // Once the drag is performed, movement events are ignored, and the button's events decide
        // when it ends.
        return;
    }
    if (!context.IsActuated()) context.Canceled();
}

void DragInteraction::Begin(InteractionContext& context) {
    if (!context.IsActuated(pressPoint)) return;
    m_TimePressed = context.Time();
    // Reset clears only the time, so movement left from the last press is dropped here.
    vector = {};
    context.Started();
    // Lets a press held still become a drag without further input.
    context.SetTimeout(duration);
}

void DragInteraction::Follow(InteractionContext& context) {
    if (context.IsVectorControl()) vector += context.ControlValue();
    // On a 1920 by 1080 screen the diagonal is about 2203, so a travel of about 22 is enough.
    if (context.Time() - m_TimePressed >= duration || vector.Length() >= ShareOfDiagonal * Screen::Size().Length())
        context.PerformedAndStayPerformed();
}

void DragInteractionInstaller::Install() {
    Global<InputRegistry>().AddInteraction<DragInteraction>("Drag");
}

void DragComposite::Init() {
    Global<InputRegistry>().AddComposite<DragComposite>("Drag");
}

void TestInputBehaviour::Describe(Fields& fields) {
    fields.Required("tap", _tap);
    fields.Required("hold", _hold);
}

void TestInputBehaviour::OnStart() {
    LogOn(_tap->Started, "TAP STARTED");
    LogOn(_tap->Performed, "TAP PERFORMED");
    LogOn(_tap->Canceled, "TAP CANCELLED");
    LogOn(_hold->Started, "HOLD STARTED");
    LogOn(_hold->Performed, "HOLD PERFORMED");
    LogOn(_hold->Canceled, "HOLD CANCELLED");
}

void TestInputBehaviour::LogOn(Signal<>& phase, const char* line) {
    // Only the pointer is captured, so the text must outlive the registration, as literals do.
    phase.Register(this, [line] { Log::Info("{0}", line); });
}

}  // namespace Utils
