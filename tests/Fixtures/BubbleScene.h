#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "engine/Widgets/UIText.h"
#include "game/Notifications/Notification.h"
#include "game/People/Person.h"
#include "tests/Fixtures/GameApp.h"

namespace Testing {

/// The real bubbles over a driver, Nat to the left, Koda in the middle, and whatever else `children` adds.
inline void LoadBubbleScene(GameApp& app, const std::string& children = "") {
    app.Load(R"(
name: Level
children:
  Cameras: {template: cameras/menu}
  Sound: {template: services/sound}
  Pointer: {template: services/pointer}
  Events: {template: ui/events}
  Notifications: {template: level/notifications}
  Notifications/Bar:
    position: [-800, 460]
    RectTransform: {}
    RectTransformAssigner: {rectTransformLocator: locators/score-sticker, rectTransform: .}
  Karon: {template: people/driver, position: [5, -1]}
  Nat: {template: people/passenger, position: [-5, 0], Person: {name: Nat}}
  Koda: {template: people/passenger, Person: {name: Koda, achievementConfig: achievements/meet-koda}}
)" + children);
    app.Step(2);
}

/// The views of one class that can be seen.
template <class View>
std::vector<View*> Showing() {
    std::vector<View*> views = Engine::Global<Engine::World>().FindAll<View>();
    std::erase_if(views, [](const View* view) { return !view->Owner().IsActiveInHierarchy(); });
    return views;
}

/// What the bubbles or boxes of one class say.
template <class View>
std::vector<std::string> TextsOf() {
    std::vector<std::string> texts;
    for (const View* view : Showing<View>()) {
        texts.push_back(view->Owner().Find("Body/Text")->template GetComponent<Engine::UIText>()->Text());
    }
    return texts;
}

}  // namespace Testing
