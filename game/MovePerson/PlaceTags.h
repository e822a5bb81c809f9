#pragma once

namespace Engine {
class SceneObject;
}

namespace People {
class MovableEntity;
}

namespace MovePerson {

/// Whether a seat or a sidewalk takes the entity, by its tag: "Untagged", "PersonOnly" or "ObjectOnly".
bool Accepts(const Engine::SceneObject& place, const People::MovableEntity* entity);

}  // namespace MovePerson
