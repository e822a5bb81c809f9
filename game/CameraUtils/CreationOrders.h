#pragma once

/// Each of these reads, when it is created, what the one before it has set. All come after the locators are filled.
namespace CameraUtils::CreationOrders {

constexpr int LetterBoxing = -900;
constexpr int Sizing = -890;
/// The camera also has to move before anything that places itself on screen late in the frame.
constexpr int Movement = -880;

}  // namespace CameraUtils::CreationOrders
