#pragma once

#include <string>

#include "engine/Scene/Asset.h"

namespace Seats {

/// A dish. Compared by identity.
class Food final : public Engine::Asset {
public:
    void Describe(Engine::Fields& fields) override;

    const std::string& GetLocalizationKey() const { return _localizationKey; }

private:
    std::string _localizationKey;
};

}  // namespace Seats
