/*
 * Keeps both clocks in one shared record that `Advance` moves on once a frame and the other
 * functions read.
 */
#include "engine/Core/Time.h"

#include <algorithm>

#include "engine/Core/Global.h"

namespace Engine::Time {
namespace {

struct Clock {
    float delta = 0;
    float unscaledDelta = 0;
    double now = 0;
    double unscaledNow = 0;
    int frame = 0;
    float scale = 1;
};

}  // namespace

float Delta() {
    return Global<Clock>().delta;
}

float UnscaledDelta() {
    return Global<Clock>().unscaledDelta;
}

double Now() {
    return Global<Clock>().now;
}

double UnscaledNow() {
    return Global<Clock>().unscaledNow;
}

int Frame() {
    return Global<Clock>().frame;
}

float Scale() {
    return Global<Clock>().scale;
}

void SetScale(float scale) {
    Global<Clock>().scale = scale;
}

void Advance(float elapsed) {
    auto& clock = Global<Clock>();
    // An `elapsed` of 0.5 counts as 0.1 and a negative one as 0, so unscaled time never runs
    // backwards. At a scale of 0.5, that 0.1 adds 0.05 to `now`.
    clock.unscaledDelta = std::clamp(elapsed, 0.0F, MaxStep);
    clock.delta = clock.unscaledDelta * clock.scale;
    clock.unscaledNow += clock.unscaledDelta;
    clock.now += clock.delta;
    ++clock.frame;
}

}  // namespace Engine::Time
