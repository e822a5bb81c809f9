#pragma once

#include "engine/Core/Signal.h"
#include "engine/Input/InputEvent.h"

/// The one way in for the player's input. The desktop, tests and play-throughs all fill the same queue.
namespace Engine::Input {

/// The event takes effect at the start of a coming frame, in the order queued.
void Queue(const InputEvent& event);
/// Empties the queue into the controls and runs the actions. It leaves for the next frame whatever would hide a
/// press from this one: the same button's release, or anything after a pointer's press or release.
void Update();
/// Fires after every `Update`.
Signal<>& AfterUpdate();

Vector2 Read(Control control);
/// The real device that the player used last.
Device CurrentDevice();

/// The keyboard or a gamepad is steering the virtual mouse.
bool IsSoftwarePointerActive();
/// Whether something points at the screen: the mouse, the active virtual mouse, or a finger or pen that is down or
/// was lifted in this frame.
bool HasPointer();

}  // namespace Engine::Input
