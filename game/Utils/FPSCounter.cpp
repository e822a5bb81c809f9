/*
 * Writes the frame rate to a text in an endless routine that waits in unscaled time.
 */
#include "game/Utils/FPSCounter.h"

#include "engine/Core/Format.h"
#include "engine/Core/Time.h"
#include "engine/Scene/Fields.h"
#include "engine/Widgets/UIText.h"

namespace Utils {
namespace {

constexpr float SampleInterval = 0.1F;

}  // namespace

void FPSCounter::Describe(Engine::Fields& fields) {
    fields.Required("text", _text);
}

Engine::Routine FPSCounter::Sample() {
    while (true) {
        co_await Engine::UnscaledSeconds{SampleInterval};
        // Taken from the latest frame alone, not averaged: a frame of 0.02 seconds shows 50.
        _text->SetText(Engine::Format("FPS: {0}", Engine::RoundToInt(1 / Engine::Time::UnscaledDelta())));
    }
}

}  // namespace Utils
