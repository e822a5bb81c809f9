/*
 * Maintains the tree of objects and the state that flows down it. World transforms are computed
 * lazily: a change marks the object and its descendants, and the next read recomputes through the
 * parents. Activity is spread eagerly instead: the flags of a whole subtree are settled first, and
 * only then do the affected components run their hooks. Each parent owns its children and the
 * `World` owns the top-level objects, so moving an object means moving its `unique_ptr` between
 * lists.
 */
#include "engine/Scene/SceneObject.h"

#include <stdexcept>

#include "engine/Core/Global.h"
#include "engine/Scene/World.h"

namespace Engine {

// Takes over the parent's activity and layer but does not enter its list of children; whoever
// constructs the object has to place it there.
SceneObject::SceneObject(std::string name, SceneObject* parent) : _parent(parent), _name(std::move(name)) {
    if (!parent) return;
    _activeInHierarchy = parent->_activeInHierarchy;
    _layer = parent->_layer;
}

std::string SceneObject::Path() const {
    return _parent ? _parent->Path() + "/" + _name : _name;
}

void SceneObject::SetActive(bool active) {
    _active = active;
    UpdateActivity();
}

void SceneObject::Destroy() {
    if (!std::exchange(_doomed, true)) Global<World>()._doomedObjects.emplace_back(this);
}

bool SceneObject::IsDoomed() const {
    // Only the object asked to go carries the flag, so descendants learn of their fate by looking
    // upwards.
    return _doomed || (_parent && _parent->IsDoomed());
}

void SceneObject::SetParent(SceneObject* parent) {
    // Checked before anything changes. The walk starts at `parent` itself, so an object cannot
    // become its own parent either.
    for (const SceneObject* above = parent; above; above = above->_parent) {
        if (above == this) throw std::logic_error("'" + Path() + "' cannot become its own descendant");
    }
    // The world values depend on the old parent and must be read before it is replaced.
    const Vector2 position = Position();
    const float rotation = Rotation();
    const Vector2 scale = Scale();

    // Must come before `_parent` changes, because `Detach` looks for the object in the current
    // parent's list.
    std::unique_ptr<SceneObject> self = Detach();
    _parent = parent;
    Siblings().push_back(std::move(self));

    // The setters below mark only when a local value changes, yet the same local values mean
    // another place under a new parent.
    MarkMoved();
    SetPosition(position);
    SetRotation(rotation);
    const Vector2 parentScale = parent ? parent->Scale() : Vector2{1, 1};
    // A world scale of 6 under a parent scale of 2 needs a local 3. With a zero in the parent's
    // scale there is no such quotient, and the local scale stays as it was.
    if (parentScale.x != 0 && parentScale.y != 0) SetLocalScale(scale / parentScale);
    UpdateActivity();
}

void SceneObject::SetAsLastSibling() {
    std::unique_ptr<SceneObject> self = Detach();
    Siblings().push_back(std::move(self));
}

SceneObject* SceneObject::Find(std::string_view path) const {
    const std::size_t slash = path.find('/');
    for (const auto& child : _children) {
        // Each step takes the first child of that name and does not return to later namesakes.
        // "Body/Head" looks for "Body" here, then for "Head" within it.
        if (child->_name != path.substr(0, slash)) continue;
        return slash == std::string_view::npos ? child.get() : child->Find(path.substr(slash + 1));
    }
    return nullptr;
}

void SceneObject::SetLocalPosition(Vector2 position) {
    if (std::exchange(_localPosition, position) != position) MarkMoved();
}

void SceneObject::SetLocalRotation(float degrees) {
    if (std::exchange(_localRotation, degrees) != degrees) MarkMoved();
}

void SceneObject::SetLocalScale(Vector2 scale) {
    if (std::exchange(_localScale, scale) != scale) MarkMoved();
}

float SceneObject::Rotation() const {
    return _parent ? _parent->Rotation() + _localRotation : _localRotation;
}

Vector2 SceneObject::Scale() const {
    return _parent ? _parent->Scale() * _localScale : _localScale;
}

void SceneObject::SetPosition(Vector2 position) {
    SetLocalPosition(_parent ? _parent->LocalToWorld().Inverse().Point(position) : position);
}

void SceneObject::SetRotation(float degrees) {
    // To face 90 degrees under a parent turned by 30, the local rotation becomes 60.
    SetLocalRotation(_parent ? degrees - _parent->Rotation() : degrees);
}

Component& SceneObject::AddComponent(std::unique_ptr<Component> component, std::string label) {
    Component& added = *_components.emplace_back(std::move(component));
    // `CatchUp` reads the owner, so it must be set first. On an inactive object no hook runs yet;
    // `UpdateActivity` catches up later.
    added._owner = this;
    added._label = std::move(label);
    added.CatchUp();
    return added;
}

SceneObject::List& SceneObject::Siblings() const {
    return _parent ? _parent->_children : Global<World>()._roots;
}

std::unique_ptr<SceneObject> SceneObject::Detach() {
    List& siblings = Siblings();
    // From the back: what is moved about is usually what was added last.
    const auto found = std::find_if(siblings.rbegin(), siblings.rend(), [this](auto& o) { return o.get() == this; });
    // Moved out first, since erasing a slot that still owned the object would destroy it.
    std::unique_ptr<SceneObject> self = std::move(*found);
    // The `base()` of a reverse iterator points one element further on; stepping once more makes
    // it point at the found slot.
    siblings.erase(std::next(found).base());
    return self;
}

void SceneObject::MarkMoved() {
    // The descendants of a marked object are marked already.
    if (std::exchange(_moved, true)) return;
    for (const auto& child : _children) child->MarkMoved();
}

void SceneObject::UpdateLocalToWorld() const {
    const Transform local = Transform::From(_localPosition, _localRotation, _localScale);
    // Asking the parent refreshes it first, so an unmarked object never has a marked ancestor.
    // `MarkMoved` relies on this when it stops early.
    _localToWorld = _parent ? _parent->LocalToWorld() * local : local;
    _moved = false;
}

void SceneObject::UpdateActivity() {
    // Hooks may activate other objects, so each call works on its own stretch of one shared list.
    std::vector<Component*>& affected = Global<World>()._affected;
    const std::size_t first = affected.size();
    SpreadActivity(affected);

    const auto byOrder = [](const Component* a, const Component* b) { return a->CreationOrder() < b->CreationOrder(); };
    // An insertion sort of this call's stretch: orders 0, 0, -1 become -1, 0, 0. `upper_bound`
    // places equals after one another, so components of the same order keep parents before
    // children.
    const auto begin = affected.begin() + static_cast<std::ptrdiff_t>(first);
    // Few are out of order, and `std::stable_sort` would allocate.
    for (auto next = begin; next != affected.end(); ++next)
        std::rotate(std::upper_bound(begin, next, *next, byOrder), next, next + 1);

    // Goes by index with a fixed end, because nested calls append to the list and may reallocate
    // it. They cut it back to their own start when done.
    for (std::size_t i = first, end = affected.size(); i < end; ++i) affected[i]->CatchUp();
    affected.resize(first);
}

void SceneObject::SpreadActivity(std::vector<Component*>& affected) {
    const bool active = _active && (!_parent || _parent->_activeInHierarchy);
    // Descendants depend on their ancestors only through this flag, so when it stays the same the
    // whole subtree is still right.
    if (std::exchange(_activeInHierarchy, active) == active) return;
    for (const auto& component : _components) {
        // Happens while spreading, so the routines of the subtree are stopped before any of its
        // `OnDisable` hooks runs.
        if (!active) component->StopAllRoutines();
        affected.push_back(component.get());
    }
    for (const auto& child : _children) child->SpreadActivity(affected);
}

}  // namespace Engine
