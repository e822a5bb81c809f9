#pragma once

#include "engine/Core/Math.h"

/// The system's mouse and its cursor.
namespace Engine::Mouse {

Vector2 Position();
void Warp(Vector2 position);
void HideCursor();

}  // namespace Engine::Mouse

/// A software mouse that the game moves, and that is the pointer while the keyboard or a gamepad is in use.
namespace Engine::VirtualMouse {

Vector2 Position();
void SetPosition(Vector2 position);
/// While inactive it keeps its position, but points at nothing.
void SetActive(bool active);

}  // namespace Engine::VirtualMouse
