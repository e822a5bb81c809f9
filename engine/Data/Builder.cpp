/*
 * Turns an expanded description into scene objects in two passes. `Populate` creates the objects
 * and components from the top down, registers each object with the reader and notes each
 * component; `ReadFields` then fills the components in the order noted. With the passes apart, a
 * field can refer to an object that comes later in the description.
 */
#include "engine/Data/Builder.h"

#include "engine/Core/Format.h"
#include "engine/Core/Global.h"
#include "engine/Data/ContentReader.h"
#include "engine/Data/Expansion.h"
#include "engine/Scene/TypeRegistry.h"
#include "engine/Scene/World.h"

namespace Engine {
namespace {

bool StartsActive(const Node& description) {
    const Node* active = description.Find("active");
    return !active || active->AsBool();
}

class Builder {
public:
    void Populate(SceneObject& object, const Node& description) {
        _reader.AddObject(object);
        for (const auto& [key, value] : description.Entries()) {
            if (IsComponentKey(key)) {
                AddComponent(object, key, value);
            } else {
                SetProperty(object, key, value);
            }
        }
        for (const auto& [name, childDescription] : description["children"].Entries()) {
            SceneObject& child = Global<World>().Create(name, &object);
            child.SetActive(StartsActive(childDescription));
            Populate(child, childDescription);
        }
    }

    void ReadFields() {
        for (const auto& [component, type, fields] : _unread) {
            try {
                // Names in the fields are resolved relative to this object, so it has to be set
                // before they are read.
                _reader.SetCurrent(component->Owner());
                if (const Node* enabled = fields->Find("enabled")) component->SetEnabled(enabled->AsBool());
                _reader.ReadFields(*fields, *component, "enabled");
            } catch (const ContentError& error) {
                throw ContentError(Format("{0} ({1} of '{2}')", error.what(), type, component->Owner().Path()));
            }
        }
    }

private:
    // `type` and `fields` refer into the description, which must therefore outlive the builder.
    struct Unread {
        Component* component;
        std::string_view type;
        const Node* fields;
    };

    static void SetProperty(SceneObject& object, std::string_view key, const Node& value) {
        if (key == "position") {
            object.SetLocalPosition(value.AsVector2());
        } else if (key == "rotation") {
            object.SetLocalRotation(value.AsFloat());
        } else if (key == "scale") {
            object.SetLocalScale(value.AsVector2());
        } else if (key == "tag") {
            object.SetTag(value.Text());
        } else if (key == "layer") {
            object.SetLayer(LayerMask::Named(value.Text()));
        } else if (key != "active" && key != "children" && key != "name") {
            // The three names tested above are used elsewhere: `active` by `StartsActive`,
            // `children` by `Populate`, and `name` by `BuildInactive`, for the root only. Any
            // other key fails, so a misspelt property is reported.
            value.Fail(Format("unknown key '{0}' in the object '{1}'", key, object.Path()));
        }
    }

    void AddComponent(SceneObject& object, std::string_view key, const Node& fields) {
        const std::string_view type = key.substr(0, key.find('#'));
        // `Sprite#left` gives the type `Sprite` and the label `left`. For a plain `Sprite` the
        // start is min(6, 7) = 6, the end of the key, which gives an empty label where 7 would
        // make `substr` throw.
        const std::string_view label = key.substr(std::min(key.size(), type.size() + 1));
        std::unique_ptr<Describable> created = Global<TypeRegistry>().Create(type, fields);
        // Checked before ownership moves, so `created` still frees an object of the wrong type.
        if (!dynamic_cast<Component*>(created.get())) fields.Fail(Format("'{0}' is not a component", type));
        std::unique_ptr<Component> component(static_cast<Component*>(created.release()));
        _unread.push_back({&object.AddComponent(std::move(component), std::string(label)), type, &fields});
    }

    ContentReader _reader;
    std::vector<Unread> _unread;
};

}  // namespace

SceneObject& BuildInactive(const Node& expanded, const std::string& name, SceneObject* parent) {
    const Node* ownName = expanded.Find("name");
    SceneObject& root = Global<World>().Create(ownName ? ownName->Text() : name, parent);
    // Must come before `Populate`, which adds components and children to the root.
    root.SetActive(false);
    Builder builder;
    builder.Populate(root, expanded);
    builder.ReadFields();
    return root;
}

SceneObject& Activate(SceneObject& built, const Node& expanded) {
    built.SetActive(StartsActive(expanded));
    return built;
}

}  // namespace Engine
