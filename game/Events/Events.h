#pragma once

#include <memory>

#include "engine/Core/Math.h"
#include "engine/Core/Signal.h"
#include "engine/Scene/Asset.h"

class Seat;

namespace Blocks {
class ObjectParent;
}
namespace People {
class MovableEntity;
class Person;
}  // namespace People
namespace UI {
class UIMenu;
}

/// The game's message bus: components that share an event asset need not know each other.
namespace Events {

class NotificationDto;
class PersonScore;

/// A signal that is an asset, so that its listeners outlast scene changes: `Register`, `UnRegister` and `Fire`.
template <class... Payload>
class BaseEventOf : public Engine::Asset, public Engine::Signal<Payload...> {};

class BaseEvent : public BaseEventOf<> {};
class BoolEvent : public BaseEventOf<bool> {};
class IntEvent : public BaseEventOf<int> {};
class FloatEvent : public BaseEventOf<float> {};
class VectorEvent : public BaseEventOf<Engine::Vector2> {};
class SeatEvent : public BaseEventOf<Seat*> {};
class PersonEvent : public BaseEventOf<People::Person*> {};
class MovableEntityEvent : public BaseEventOf<People::MovableEntity*> {};
class ObjectParentEvent : public BaseEventOf<Blocks::ObjectParent*> {};
class PersonScoredEvent : public BaseEventOf<const PersonScore&> {};
class UIMenuEvent : public BaseEventOf<UI::UIMenu*> {};

inline namespace NotificationEvents {
class NotificationEvent : public BaseEventOf<const std::shared_ptr<NotificationDto>&> {};
}  // namespace NotificationEvents

}  // namespace Events
