#pragma once

#include <iostream>
#include <set>
#include <string>

#include "engine/Core/Format.h"

namespace Playtest {

/// What lint found wrong. Each finding is printed once, as it is made.
class Findings {
public:
    /// What the findings that follow are about.
    void SetSubject(std::string subject) { _subject = std::move(subject); }

    template <class... Args>
    void Add(std::string_view pattern, const Args&... args) {
        const auto [line, isNew] = _lines.insert(_subject + ": " + Engine::Format(pattern, args...));
        if (isNew) std::cout << *line << '\n';
    }

    std::size_t Count() const { return _lines.size(); }

private:
    std::string _subject;
    std::set<std::string> _lines;
};

}  // namespace Playtest
