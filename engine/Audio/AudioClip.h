#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/Scene/Asset.h"

namespace Engine {

/// A baked sound or tune. Its file is opened some frames after it is named, since a scene names dozens, and each is
/// slow to open.
class AudioClip final : public Asset {
public:
    explicit AudioClip(std::string path) : _path(std::move(path)) {}

    /// None when the baked folder has no such clip.
    static std::unique_ptr<AudioClip> Load(const std::string& name);

    const std::string& Path() const { return _path; }
    /// In seconds, at pitch 1; 0 if the file is damaged.
    float Length() const;

private:
    std::string _path;
    mutable std::optional<float> _length;
};

}  // namespace Engine
