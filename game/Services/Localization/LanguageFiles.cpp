/*
 * Reads each language file once and regroups its texts, from key and then language code to
 * language code and then key, so that one language can fetch its whole list at once.
 */
#include "game/Services/Localization/LanguageFiles.h"

#include <set>

#include "engine/Data/Yaml.h"

namespace Services::Localization {

LanguageFiles::LanguageFiles() {
    const std::string folder = "languages";
    std::set<std::string> keys;
    for (const std::string& name : Engine::ListContent(folder)) {
        const Engine::Node file = Engine::LoadYaml(Engine::ContentFile(folder, name));
        for (const auto& [key, translations] : file.Entries()) {
            // The set outlives the loop over files, so a key repeated in a later file is noticed.
            if (!keys.insert(key).second) translations.Fail("another file has the text '" + key + "' too");
            for (const auto& [code, text] : translations.Entries()) _pairsByCode[code].emplace_back(key, text.Text());
        }
    }
}

}  // namespace Services::Localization
