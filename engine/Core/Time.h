#pragma once

/// The two clocks, in seconds: game time, which the time scale slows or stops, and unscaled time.
namespace Engine::Time {

/// No frame is longer than this, so a stall cannot throw anything past its target.
inline constexpr float MaxStep = 0.1F;

float Delta();
float UnscaledDelta();
double Now();
double UnscaledNow();
/// The number of the current frame; the first is 1.
int Frame();

float Scale();
/// Takes effect from the next frame.
void SetScale(float scale);

/// Begins a frame, `elapsed` seconds after the last.
void Advance(float elapsed);

}  // namespace Engine::Time
