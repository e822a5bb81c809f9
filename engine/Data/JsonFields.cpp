/*
 * Converts single values between `Json` and C++ types, the leaves at which the header's templates
 * for records, lists and maps end. Reading takes the widest form first and narrows it only after a
 * range check, so a number that does not fit throws `JsonError` instead of wrapping.
 */
#include "engine/Data/JsonFields.h"

#include <array>
#include <charconv>
#include <cmath>
#include <limits>

namespace Engine {

void FromJson(const Json& json, bool& value) {
    value = json.As<bool>();
}

void FromJson(const Json& json, int& value) {
    const auto wide = json.As<std::int64_t>();
    if (!std::in_range<int>(wide)) throw JsonError("an integer is out of range");
    value = static_cast<int>(wide);
}

void FromJson(const Json& json, std::int64_t& value) {
    value = json.As<std::int64_t>();
}

void FromJson(const Json& json, float& value) {
    // A number held as an integer, such as 3, must be asked for as one, so both kinds are accepted
    // for a float.
    const double wide = json.Is<std::int64_t>() ? static_cast<double>(json.As<std::int64_t>()) : json.As<double>();
    // Checked before the cast, since converting a finite double beyond the range of float is
    // undefined.
    if (std::abs(wide) > std::numeric_limits<float>::max()) throw JsonError("a number is out of range");
    value = static_cast<float>(wide);
}

void FromJson(const Json& json, std::string& value) {
    value = json.Is<std::nullptr_t>() ? std::string() : json.As<std::string>();
}

Json ToJson(bool value) {
    return Json(value);
}

Json ToJson(int value) {
    return Json(std::int64_t{value});
}

Json ToJson(std::int64_t value) {
    return Json(value);
}

Json ToJson(float value) {
    // Widened through its shortest decimal form, so that 0.1 is not written as 0.10000000149011612.
    std::array<char, 32> digits{};
    const char* end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
    double wide = 0;
    std::from_chars(digits.data(), end, wide);
    return Json(wide);
}

Json ToJson(const std::string& value) {
    return Json(value);
}

int JsonKey(std::string_view name) {
    int key = 0;
    const auto [stop, error] = std::from_chars(name.begin(), name.end(), key);
    // Parsing "12a" yields 12 without an error and stops at the "a", so only the second test
    // rejects it. An empty name or an overflowing number sets the error.
    if (error != std::errc() || stop != name.end()) throw JsonError("a key is not an integer");
    return key;
}

}  // namespace Engine
