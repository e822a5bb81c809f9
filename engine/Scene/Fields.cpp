/*
 * Finds one described member by running `Describe` with a `Fields` that notes a match and reads no
 * content. Methods are searched for across an object's components, fields within a single target.
 * Both lookups come back empty when nothing matches.
 */
#include "engine/Scene/Fields.h"

namespace Engine {
namespace {

class MethodFinder final : public Fields {
public:
    explicit MethodFinder(std::string_view name) : _name(name) {}

    std::function<void()> found;

private:
    std::function<void()>* Wants(std::string_view method) override { return method == _name ? &found : nullptr; }

    std::string_view _name;
};

class FieldFinder final : public Fields {
public:
    FieldFinder(std::string_view name, const std::type_info& type) : _name(name), _type(type) {}

    void* found = nullptr;

private:
    void Visit(const Field& field) override {
        // The type must be exactly the same, since the template `FindField` casts the bare address
        // back to `T`.
        if (field.name == _name && field.type == _type) found = field.address;
    }

    std::string_view _name;
    const std::type_info& _type;
};

}  // namespace

std::function<void()> FindMethod(const SceneObject& object, std::string_view name) {
    MethodFinder finder(name);
    for (const auto& component : object.Components()) {
        component->Describe(finder);
        if (!finder.found) continue;
        // The method holds a plain object pointer, so the `Ref` is tested before each call. The
        // first component that describes the name wins.
        return [target = Ref(*component), method = std::move(finder.found)] {
            if (target) method();
        };
    }
    return {};
}

void* FindField(Describable& target, std::string_view name, const std::type_info& type) {
    FieldFinder finder(name, type);
    target.Describe(finder);
    return finder.found;
}

}  // namespace Engine
