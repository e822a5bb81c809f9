#pragma once

#include <memory>
#include <vector>

#include "engine/Scene/Component.h"

namespace Engine {

class Node;
class Reader;

/// A number of a volume override that stays inside its range, whatever content says.
class ClampedFloatParameter {
public:
    ClampedFloatParameter(float value, float min, float max) : _value(value), _min(min), _max(max) {}

    float Value() const { return _value; }
    void Read(const Node& node, Reader& reader);

private:
    float _value;
    float _min;
    float _max;
};

/// The settings of one post-processing effect.
class VolumeComponent : public Describable {
public:
    virtual bool IsActive() const = 0;
};

/// Sets the scene's post-processing overrides while it is enabled.
class Volume final : public Component {
public:
    void Describe(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    std::vector<std::unique_ptr<VolumeComponent>> _overrides;
};

/// The overrides in force; the scene's are `Global<VolumeStack>()`.
class VolumeStack {
public:
    /// The override of this class that was enabled last, or none.
    template <class T>
    const T* Get() const {
        for (auto entry = _overrides.rbegin(); entry != _overrides.rend(); ++entry) {
            if (const T* found = entry->As<T>()) return found;
        }
        return nullptr;
    }

private:
    friend class Volume;

    std::vector<Ref<VolumeComponent>> _overrides;
};

}  // namespace Engine
