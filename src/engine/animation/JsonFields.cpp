/*
 * Reads JSON values with a check of their kind first, so that a bad field ends in one sort of
 * exception with a readable text. The required reads go through Member, and the "Or" reads fall
 * back only when the key is absent. References that are handed out point into the caller's JSON,
 * or to a shared empty list, and are not copies.
 */
#include "engine/animation/JsonFields.h"

#include <cmath>
#include <nlohmann/json.hpp>
#include <stdexcept>

namespace Engine {
namespace {

// Puts the message together: for "clip Walk", the key "length" and the value true it gives: clip
// Walk: "length" must be a number, not true. An empty key leaves out the quoted part, for values
// that have no field name.
[[noreturn]] void refuse(std::string_view what, std::string_view key, std::string_view rule,
                         const nlohmann::json& value) {
    std::string text(what);
    text += ": ";
    if (!key.empty()) {
        text += "\"" + std::string(key) + "\" ";
    }
    text += std::string(rule) + ", not " + value.dump();
    throw std::invalid_argument(text);
}

// The second check is needed because a valid JSON number such as 1e300 does not fit a float and
// would become infinite.
float number(const nlohmann::json& value, std::string_view key, std::string_view what) {
    if (!value.is_number()) {
        refuse(what, key, "must be a number", value);
    }
    const float result = value.get<float>();
    if (!std::isfinite(result)) {
        refuse(what, key, "must be a finite number", value);
    }
    return result;
}

// Static, because ListOr returns a reference that must outlive the call.
const nlohmann::json& emptyList() {
    static const nlohmann::json empty = nlohmann::json::array();
    return empty;
}

}  // namespace

// The false turns off the parser's own exceptions; a failed parse then gives a discarded value,
// which becomes the same exception type as the other errors here.
nlohmann::json JsonFields::Parse(std::string_view text, std::string_view what) {
    nlohmann::json parsed = nlohmann::json::parse(text, nullptr, false);
    if (parsed.is_discarded()) {
        throw std::invalid_argument(std::string(what) + ": the text is no JSON");
    }
    return parsed;
}

// The result lives inside `object`, so it is valid only while that JSON is alive and unchanged.
const nlohmann::json& JsonFields::Member(const nlohmann::json& object, const char* key,
                                         std::string_view what) {
    if (!object.is_object()) {
        refuse(what, "", "must be an object", object);
    }
    auto found = object.find(key);
    if (found == object.end()) {
        throw std::invalid_argument(std::string(what) + ": \"" + key + "\" is missing");
    }
    return *found;
}

const nlohmann::json& JsonFields::List(const nlohmann::json& object, const char* key, std::string_view what) {
    const nlohmann::json& list = Member(object, key, what);
    if (!list.is_array()) {
        refuse(what, key, "must be a list", list);
    }
    return list;
}

const nlohmann::json& JsonFields::ListOr(const nlohmann::json& object, const char* key,
                                         std::string_view what) {
    return object.contains(key) ? List(object, key, what) : emptyList();
}

float JsonFields::Number(const nlohmann::json& value, std::string_view what) {
    return number(value, "", what);
}

float JsonFields::Number(const nlohmann::json& object, const char* key, std::string_view what) {
    return number(Member(object, key, what), key, what);
}

// A key that is present with null does not count as missing: it goes to Number and is refused.
float JsonFields::NumberOr(const nlohmann::json& object, const char* key, float fallback,
                           std::string_view what) {
    return object.contains(key) ? Number(object, key, what) : fallback;
}

int JsonFields::IntegerOr(const nlohmann::json& object, const char* key, int fallback,
                          std::string_view what) {
    if (!object.contains(key)) {
        return fallback;
    }
    const nlohmann::json& value = object.at(key);
    // The test is on how the number was written: 2 passes, while 2.0 is parsed as a floating-point
    // value and refused.
    if (!value.is_number_integer()) {
        refuse(what, key, "must be a whole number", value);
    }
    return value.get<int>();
}

bool JsonFields::BoolOr(const nlohmann::json& object, const char* key, bool fallback, std::string_view what) {
    if (!object.contains(key)) {
        return fallback;
    }
    const nlohmann::json& value = object.at(key);
    if (!value.is_boolean()) {
        refuse(what, key, "must be true or false", value);
    }
    return value.get<bool>();
}

std::string JsonFields::Text(const nlohmann::json& object, const char* key, std::string_view what) {
    const nlohmann::json& value = Member(object, key, what);
    if (!value.is_string()) {
        refuse(what, key, "must be text", value);
    }
    return value.get<std::string>();
}

std::string JsonFields::TextOr(const nlohmann::json& object, const char* key, std::string_view fallback,
                               std::string_view what) {
    return object.contains(key) ? Text(object, key, what) : std::string(fallback);
}

}  // namespace Engine
