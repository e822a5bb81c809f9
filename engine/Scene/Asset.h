#pragma once

#include <string>

#include "engine/Scene/Describable.h"

namespace Engine {

/// Shared data that is loaded when first named and then lives as long as the application.
class Asset : public Describable {
public:
    const std::string& Name() const { return _name; }

protected:
    /// After the fields have been read.
    virtual void OnEnable() {}
    /// When the application ends, after the last scene has gone.
    virtual void OnDisable() {}

private:
    friend class AssetStore;

    std::string _name;
};

}  // namespace Engine
