#pragma once

#include "tests/Fixtures/GameApp.h"
#include "tests/Fixtures/SharedAssets.h"
#include "tests/Support/Player.h"

namespace Testing {

/// A camera, a pointer and a player, for scenes in which things are dragged about.
class Stage : public GameApp {
public:
    /// `children` are the scene's other objects, indented by two.
    Stage(InputStyle style, const std::string& children) : player(*this, style) {
        Load(R"(
children:
  Cameras: {template: cameras/menu}
  Pointer: {template: services/pointer}
  Events: {template: ui/events}
  Sound: {template: services/sound})" +
             children);
        Flag("tap-to-hold").SetValue(style == InputStyle::Tap);
    }

    Player::Aim At(const std::string& name) const { return Player::At(Find(name)); }
    bool Shows(const std::string& path) const { return Find(path).IsActiveInHierarchy(); }

    Player player;
};

inline const Player::Aim Nowhere = Player::InWorld({6, 4});

}  // namespace Testing
