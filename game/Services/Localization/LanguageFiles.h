#pragma once

#include <map>
#include <string>
#include <vector>

#include "game/Services/Localization/LocalizationItem.h"

namespace Services::Localization {

/// The texts of content/languages, where each key stands once with all its translations; reached as
/// `Global<LanguageFiles>()`, so that the files are read once for all languages.
class LanguageFiles {
public:
    LanguageFiles();

    const std::vector<LocalizationPair>& PairsOf(const std::string& code) { return _pairsByCode[code]; }

private:
    std::map<std::string, std::vector<LocalizationPair>> _pairsByCode;
};

}  // namespace Services::Localization
