#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Extensions {

// The JSON object reader and writer of records. The reader fills a new record from a JSON object text by
// the record's field list, nested records and lists of them included. Fields the text leaves out or sets
// to null keep the record's defaults; keys the record does not list are ignored. A text that is not
// well-formed JSON, or not an object, is an argument error (std::invalid_argument); a value of the wrong
// type for its field is the reader's type error (nlohmann::json::type_error), which passes through as it
// is. An optional field holds a value exactly when the text gives one. The writer makes one compact object
// with a member per field in the record's field order: nested records as objects, lists as arrays, a missing
// optional value as null.
class JsonUtilityEx {
public:
    template <Solvane::Record T>
    static std::string ToJson(const T& value) {
        return write(value).dump();
    }

    template <Solvane::Record T>
    static T FromJson(std::string_view json) {
        nlohmann::json document = Parse(json);
        if (!document.is_object()) {
            throw std::invalid_argument("JSON must represent an object type.");
        }
        T value{};
        read(document, value);
        return value;
    }

    // Throws std::invalid_argument with the reader's description when the text is not well-formed.
    static nlohmann::json Parse(std::string_view json);

private:
    template <class V>
    struct IsList : std::false_type {};
    template <class E>
    struct IsList<std::vector<E>> : std::true_type {};
    template <class V>
    struct IsOptional : std::false_type {};
    template <class E>
    struct IsOptional<std::optional<E>> : std::true_type {};

    template <class M>
    static nlohmann::ordered_json write(const M& member) {
        if constexpr (Solvane::Record<M>) {
            nlohmann::ordered_json object = nlohmann::ordered_json::object();
            Solvane::ForEachField<M>(
                [&](const auto& field) { object[std::string(field.name)] = write(member.*field.pointer); });
            return object;
        } else if constexpr (IsList<M>::value) {
            nlohmann::ordered_json array = nlohmann::ordered_json::array();
            for (const auto& element : member) {
                array.push_back(write(element));
            }
            return array;
        } else if constexpr (IsOptional<M>::value) {
            return member ? write(*member) : nlohmann::ordered_json(nullptr);
        } else {
            return nlohmann::ordered_json(member);
        }
    }

    template <class M>
    static void read(const nlohmann::json& json, M& member) {
        if constexpr (Solvane::Record<M>) {
            if (!json.is_object()) {
                throw nlohmann::json::type_error::create(302, "a record needs an object", &json);
            }
            Solvane::ForEachField<M>([&](const auto& field) {
                auto found = json.find(std::string(field.name));
                if (found != json.end() && !found->is_null()) {
                    read(*found, member.*field.pointer);
                }
            });
        } else if constexpr (IsList<M>::value) {
            if (!json.is_array()) {
                throw nlohmann::json::type_error::create(302, "a list needs an array", &json);
            }
            M list;
            list.reserve(json.size());
            for (const nlohmann::json& item : json) {
                typename M::value_type element{};
                read(item, element);
                list.push_back(std::move(element));
            }
            member = std::move(list);
        } else if constexpr (IsOptional<M>::value) {
            if (json.is_null()) {
                member.reset();
            } else {
                typename M::value_type value{};
                read(json, value);
                member = std::move(value);
            }
        } else {
            json.get_to(member);
        }
    }
};

}  // namespace Brevant::Extensions
