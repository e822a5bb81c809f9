#pragma once

#include <string>

#include "engine/Scene/Component.h"

namespace Services::Localization {

/// Keeps the label of its object showing one key's text in the active language.
class LocalizedText : public Engine::Component {
public:
    void Describe(Engine::Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Refresh();

    std::string _localizeKey;
};

}  // namespace Services::Localization
