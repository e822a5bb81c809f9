#pragma once

#include <map>
#include <optional>

#include "engine/Data/Json.h"

namespace Engine {

class JsonFields;

/// A plain record that lists its members once, in `Describe`, for both reading and writing.
template <class T>
concept JsonRecord = requires(T record, JsonFields& fields) { record.Describe(fields); };

// Reading throws `JsonError` for a value of the wrong kind or range. A null string reads as the empty one.
void FromJson(const Json& json, bool& value);
void FromJson(const Json& json, int& value);
void FromJson(const Json& json, std::int64_t& value);
void FromJson(const Json& json, float& value);
void FromJson(const Json& json, std::string& value);
template <JsonRecord T>
void FromJson(const Json& json, T& record);
template <class T>
void FromJson(const Json& json, std::optional<T>& value);
template <class T>
void FromJson(const Json& json, std::vector<T>& elements);
template <class T>
void FromJson(const Json& json, std::map<int, T>& entries);

Json ToJson(bool value);
Json ToJson(int value);
Json ToJson(std::int64_t value);
Json ToJson(float value);
Json ToJson(const std::string& value);
template <JsonRecord T>
Json ToJson(T record);
template <class T>
Json ToJson(const std::optional<T>& value);
template <class T>
Json ToJson(const std::vector<T>& elements);
template <class T>
Json ToJson(const std::map<int, T>& entries);

/// The integer that a member name spells in decimal.
int JsonKey(std::string_view name);

/// Hears a record's members and either fills them from a JSON object or adds them to one.
class JsonFields {
public:
    /// For reading. A member that the object lacks keeps its value.
    explicit JsonFields(const Json& source) : _source(&source) {}
    /// For writing.
    explicit JsonFields(Json::Object& target) : _target(&target) {}

    template <class T>
    void Member(std::string_view name, T& value) {
        if (_target)
            _target->emplace_back(name, ToJson(value));
        else if (const Json* member = _source->Find(name))
            FromJson(*member, value);
    }

private:
    const Json* _source = nullptr;
    Json::Object* _target = nullptr;
};

template <JsonRecord T>
void FromJson(const Json& json, T& record) {
    JsonFields fields(json);
    record.Describe(fields);
}

template <class T>
void FromJson(const Json& json, std::optional<T>& value) {
    value.reset();
    if (!json.Is<std::nullptr_t>()) FromJson(json, value.emplace(T{}));
}

template <class T>
void FromJson(const Json& json, std::vector<T>& elements) {
    elements.clear();
    for (const Json& element : json.As<Json::Array>()) FromJson(element, elements.emplace_back());
}

template <class T>
void FromJson(const Json& json, std::map<int, T>& entries) {
    entries.clear();
    for (const auto& [name, entry] : json.As<Json::Object>()) FromJson(entry, entries[JsonKey(name)]);
}

template <JsonRecord T>
Json ToJson(T record) {
    Json::Object members;
    JsonFields fields(members);
    record.Describe(fields);
    return Json(std::move(members));
}

template <class T>
Json ToJson(const std::optional<T>& value) {
    return value ? ToJson(*value) : Json();
}

template <class T>
Json ToJson(const std::vector<T>& elements) {
    Json::Array array;
    for (const T& element : elements) array.push_back(ToJson(element));
    return Json(std::move(array));
}

template <class T>
Json ToJson(const std::map<int, T>& entries) {
    Json::Object members;
    for (const auto& [key, entry] : entries) members.emplace_back(std::to_string(key), ToJson(entry));
    return Json(std::move(members));
}

/// The value of type `T` that the text holds.
template <class T>
T ReadJson(std::string_view text) {
    T value{};
    FromJson(Json::Parse(text), value);
    return value;
}

}  // namespace Engine
