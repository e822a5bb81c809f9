/*
 * Resolves the names that content fields contain. Assets and types are looked up in global stores;
 * an object is sought among those registered with `AddObject`, and the one most closely related to
 * the current object wins.
 */
#include "engine/Data/ContentReader.h"

#include <climits>

#include "engine/Core/Format.h"
#include "engine/Data/AssetStore.h"
#include "engine/Scene/TypeRegistry.h"

namespace Engine {
namespace {

/// Steps up to the nearest shared ancestor, then steps down from it.
using Kinship = std::pair<int, int>;
constexpr Kinship Unrelated{INT_MAX, INT_MAX};

// Siblings give {1, 1} and an object's own child {0, 1}. Pairs compare by steps up first, so the
// child is nearer.
Kinship KinshipOf(const SceneObject* from, const SceneObject* to) {
    for (int up = 0; from; from = from->Parent(), ++up) {
        int down = 0;
        for (const SceneObject* ancestor = to; ancestor; ancestor = ancestor->Parent(), ++down) {
            if (ancestor == from) return {up, down};
        }
    }
    return Unrelated;
}

}  // namespace

SceneObject& ContentReader::FindObject(const Node& node, std::string_view path) {
    if (!_current) node.Fail("an asset cannot refer to a scene object");
    if (path == ".") return *_current;
    // At a root, `..` falls through and is looked up as a name.
    if (path == ".." && _current->Parent()) return *_current->Parent();

    const std::size_t slash = path.find('/');
    SceneObject* nearest = nullptr;
    const SceneObject* rival = nullptr;
    Kinship best = Unrelated;
    // For `a/b` the candidates are the objects named `a`, and kinship is measured to `a`, not to
    // `b`.
    for (SceneObject* named : _objects[path.substr(0, slash)]) {
        SceneObject* target = slash == std::string_view::npos ? named : named->Find(path.substr(slash + 1));
        if (!target) continue;
        const Kinship kinship = KinshipOf(_current, named);
        // A tie counts only until a nearer candidate clears it. An object in another tree never
        // becomes `nearest`.
        if (kinship == best) rival = target;
        if (kinship < best) std::tie(nearest, rival, best) = std::tuple(target, nullptr, kinship);
    }
    if (!nearest) node.Fail(Format("there is no object '{0}'", path));
    if (rival) node.Fail(Format("'{0}' could be '{1}' or '{2}'", path, nearest->Path(), rival->Path()));
    return *nearest;
}

Asset& ContentReader::FindAsset(const Node& name, const std::type_info& type) {
    return Global<AssetStore>().Get(name, type);
}

std::unique_ptr<Describable> ContentReader::Create(const Node& typeName) {
    return Global<TypeRegistry>().Create(typeName.Text(), typeName);
}

}  // namespace Engine
