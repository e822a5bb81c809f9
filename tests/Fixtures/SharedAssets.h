#pragma once

#include <string>

#include "game/Events/Variables.h"

// The game's own events and variables, by their keys: `Event("complete-round").Fire()`.
namespace Testing {

Events::BaseEvent& Event(const std::string& key);
Events::BoolVariable& Flag(const std::string& key);
Events::IntVariable& Integer(const std::string& key);
Events::FloatVariable& Number(const std::string& key);

void SetLanguage(const std::string& code);

}  // namespace Testing
