#pragma once

#include <memory>
#include <string>

#include "engine/Scene/Asset.h"

namespace Engine {

/// A baked sound or tune. Only its length is read when it is loaded.
class AudioClip final : public Asset {
public:
    AudioClip(std::string path, float length) : _path(std::move(path)), _length(length) {}

    /// None when the baked folder has no such clip.
    static std::unique_ptr<AudioClip> Load(const std::string& name);

    const std::string& Path() const { return _path; }
    /// In seconds, at pitch 1.
    float Length() const { return _length; }

private:
    std::string _path;
    float _length;
};

}  // namespace Engine
