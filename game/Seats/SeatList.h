/*
 * Gives lists of seats and read-only views one common spelling.
 */
#pragma once

#include <span>
#include <vector>

#include "engine/Core/Object.h"

class Seat;

using SeatList = std::vector<Engine::Ref<Seat>>;
using SeatSpan = std::span<const Engine::Ref<Seat>>;
