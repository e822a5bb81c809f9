#pragma once

#include <array>

namespace People {

/// What a face shows. The states ending in _D are the held ones that dialogs use.
enum class FaceState {
    Regular,
    Happy,
    Angry,
    Sad,
    SleepHappy,
    SleepSad,
    TalkHappy,
    TalkSad,
    Happy_D,
    TalkHappy_D,
    TalkSad_D,
    TalkAngry_D,
};

constexpr auto NamesOf(FaceState) {
    return std::array{"Regular",   "Happy",   "Angry",   "Sad",         "SleepHappy", "SleepSad",
                      "TalkHappy", "TalkSad", "Happy_D", "TalkHappy_D", "TalkSad_D",  "TalkAngry_D"};
}

}  // namespace People
