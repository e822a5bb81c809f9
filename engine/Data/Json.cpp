/*
 * Reads and writes JSON text through the nlohmann library, and keeps that library's types and
 * exceptions from callers. `Parse` has `Import` copy the library's tree into `Json` values, and
 * `Text` has `Exporter` build such a tree again to be written.
 */
#include "engine/Data/Json.h"

#include <array>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

namespace Engine {
namespace {

// Copying and walking a value recurses, so its depth must not be the file's to choose.
constexpr int MaxDepth = 64;

Json Import(const nlohmann::json& value, int depth);

Json ImportArray(const nlohmann::json& array, int depth) {
    Json::Array elements;
    for (const auto& element : array) elements.push_back(Import(element, depth + 1));
    return Json(std::move(elements));
}

Json ImportObject(const nlohmann::json& object, int depth) {
    Json::Object members;
    // The library's default object sorts its members, so parsed members are added in order of
    // name, not of the text.
    for (const auto& [name, member] : object.items()) members.emplace_back(name, Import(member, depth + 1));
    return Json(std::move(members));
}

bool FitsInteger(const nlohmann::json& number) {
    // Tested first because `is_number_integer` is true for unsigned numbers too. One above
    // 9223372036854775807 does not fit, and `Import` stores it as a double.
    if (number.is_number_unsigned()) return std::in_range<std::int64_t>(number.get<std::uint64_t>());
    return number.is_number_integer();
}

Json Import(const nlohmann::json& value, int depth) {
    // The outermost value has depth 0, so depth 64 still passes and 65 throws.
    if (depth > MaxDepth) throw JsonError("the text is nested too deeply");
    if (value.is_array()) return ImportArray(value, depth);
    if (value.is_object()) return ImportObject(value, depth);
    if (value.is_string()) return Json(value.get<std::string>());
    if (value.is_boolean()) return Json(value.get<bool>());
    if (value.is_number()) return FitsInteger(value) ? Json(value.get<std::int64_t>()) : Json(value.get<double>());
    return {};
}

/// Turns each kind of value into the library's form.
struct Exporter {
    // Takes the kinds that have no exact overload below.
    nlohmann::ordered_json operator()(const auto& scalar) const { return scalar; }

    nlohmann::ordered_json operator()(double number) const {
        // JSON cannot express infinity or NaN, and the library would write null instead.
        if (!std::isfinite(number)) throw JsonError("a number is not finite");
        return number;
    }

    nlohmann::ordered_json operator()(const Json::Array& elements) const {
        auto array = nlohmann::ordered_json::array();
        for (const Json& element : elements) array.push_back(std::visit(*this, element.Get()));
        return array;
    }

    nlohmann::ordered_json operator()(const Json::Object& members) const {
        auto object = nlohmann::ordered_json::object();
        // If a name is repeated, the later value replaces the earlier one.
        for (const auto& [name, member] : members) object[name] = std::visit(*this, member.Get());
        return object;
    }
};

std::string KindOf(const Json::Value& value) {
    // Follows the order of the alternatives in `Json::Value`, whose index picks the name, so the
    // two must change together.
    constexpr std::array Kinds{"null", "a bool", "an integer", "a number", "a string", "an array", "an object"};
    return Kinds.at(value.index());
}

}  // namespace

Json Json::Parse(std::string_view text) {
    try {
        return Import(nlohmann::json::parse(text), 0);
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

std::string Json::Text() const {
    try {
        // `dump` throws if a string is not valid UTF-8. A `JsonError` from `Exporter` passes the
        // handler unchanged.
        return std::visit(Exporter(), _value).dump();
    } catch (const nlohmann::json::exception& error) {
        throw JsonError(error.what());
    }
}

const Json* Json::Find(std::string_view name) const {
    // Throws if this is not an object; of repeated names, the first is found.
    for (const auto& [memberName, member] : As<Object>())
        if (memberName == name) return &member;
    return nullptr;
}

void Json::ThrowNotA(const Value& wanted) const {
    throw JsonError("expected " + KindOf(wanted) + " but found " + KindOf(_value));
}

}  // namespace Engine
