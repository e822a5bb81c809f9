#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/Core/Node.h"
#include "engine/Motion/AnimatorId.h"
#include "engine/Motion/Track.h"
#include "engine/Scene/Asset.h"

namespace Engine {

/// One state of an animator: when it is entered and what it does. docs/content.md shows how it is written.
struct AnimatorState {
    /// A parameter taking on a value.
    struct Condition {
        AnimatorId parameter;
        bool value = true;
    };
    /// `property` and `method` are indices into the controller's lists.
    struct Keys {
        std::size_t property = 0;
        Track track;
    };
    struct Event {
        float time = 0;
        std::size_t method = 0;
    };

    AnimatorId name;
    AnimatorId path;  ///< "Base Layer." and the name; there is only that one layer.
    std::optional<Condition> when;
    std::vector<std::size_t> from;  ///< The states in which `when` counts; empty for all.
    std::optional<std::size_t> next;
    std::optional<AnimatorId> speed;
    Ease ease = Ease::InOutSine;
    float length = 0;
    bool loop = false;
    std::vector<Keys> keys;
    std::vector<Event> events;
};

/// The states that animators play, the first being where they start. Many animators share one controller.
class AnimatorController final : public Asset {
public:
    /// Something that at least one state keys.
    struct Property {
        Node name;
        KeyValue example;
    };

    void Describe(Fields& fields) override;

    const std::vector<AnimatorState>& States() const { return _machine.states; }
    const std::vector<Property>& Properties() const { return _machine.properties; }
    const std::vector<Node>& Methods() const { return _machine.methods; }

private:
    struct Draft;

    /// Reads the states together, since they name each other and share properties.
    struct Machine {
        std::vector<AnimatorState> states;
        std::vector<Property> properties;
        std::vector<Node> methods;

        void Read(const Node& node, Reader& reader);
        void Fill(AnimatorState& state, const Draft& draft, Reader& reader);
        void AddKeys(AnimatorState& state, const Node& keys, Reader& reader);
        void AddEvents(AnimatorState& state, const Node& events);
        std::size_t IndexOfState(const Node& name) const;
    };

    Machine _machine;
};

}  // namespace Engine
