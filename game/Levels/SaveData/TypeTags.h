#pragma once

#include <string>
#include <string_view>

namespace Engine {
class Json;
}

/// The member by which a stored record names its class.
namespace Levels::SaveData::TypeTags {

constexpr std::string_view Member = "$type";

/// The tag of the class with that full name.
std::string For(std::string_view typeName);

/// Throws `Engine::JsonError` when a tag anywhere in the value names anything but a save record.
void Check(const Engine::Json& json);

}  // namespace Levels::SaveData::TypeTags
