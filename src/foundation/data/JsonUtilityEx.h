#pragma once

#include <nlohmann/json.hpp>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "foundation/records/Record.h"

namespace Brevant::Extensions {

// The JSON object reader and writer of records. The reader fills a new record from a JSON object text by
// the record's field list, nested records and lists of them included. Fields the text leaves out or sets
// to null keep the record's defaults; keys the record does not list are ignored. A text that is not
// well-formed JSON, or not an object, is an argument error (std::invalid_argument); a value of the wrong
// type for its field is the reader's type error (nlohmann::json::type_error), which passes through as it
// is, and a number that does not fit its field is std::out_of_range. An optional field holds a value exactly
// when the text gives one. The writer makes one compact object with a member per field in the record's field
// order: nested records as objects, lists as arrays, a missing optional value as null.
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

    // Makes the text a developer reads about a text the reader rejected as malformed.
    using ErrorMessage = std::function<std::string(const std::invalid_argument& error)>;
    // Shows a developer that message; the composition root hands in the game's dialog.
    using MalformedTextNotice = std::function<void(const std::string& message)>;

    // FromJson, with a developer build showing the message of a malformed text before the error goes on
    // to the caller, so that bad data is seen where it arrives. Every other error passes untouched.
    template <Solvane::Record T>
    static T FromJson(std::string_view json, const ErrorMessage& getErrMsg) {
        try {
            return FromJson<T>(json);
        } catch (const std::invalid_argument& error) {
            noticeMalformed(error, getErrMsg);
            throw;
        }
    }

    static void SetMalformedTextNotice(MalformedTextNotice notice);

    // Throws std::invalid_argument with the reader's description when the text is not well-formed.
    static nlohmann::json Parse(std::string_view json);

private:
    static void noticeMalformed(const std::invalid_argument& error, const ErrorMessage& getErrMsg);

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
            readFields(json, member);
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
        } else if constexpr (std::is_arithmetic_v<M> && !std::is_same_v<M, bool>) {
            member = readNumber<M>(json);
        } else {
            json.get_to(member);
        }
    }

    // Master texts set one or two of a record's many fields: walking the text's few members costs less
    // than a lookup per field, which is kept for texts that set most of them.
    template <Solvane::Record M>
    static void readFields(const nlohmann::json& json, M& member) {
        constexpr std::size_t fieldCount = Solvane::FieldCount<M>();
        if (json.size() * 4 < fieldCount) {
            for (auto item = json.begin(); item != json.end(); ++item) {
                if (!item->is_null()) {
                    readField(item.key(), *item, member);
                }
            }
            return;
        }
        Solvane::ForEachField<M>([&](const auto& field) {
            auto found = json.find(field.name);
            if (found != json.end() && !found->is_null()) {
                read(*found, member.*field.pointer);
            }
        });
    }

    template <Solvane::Record M>
    static void readField(std::string_view key, const nlohmann::json& value, M& member) {
        bool done = false;
        Solvane::ForEachField<M>([&](const auto& field) {
            if (!done && field.name == key) {
                done = true;
                read(value, member.*field.pointer);
            }
        });
    }

    // The reader's own conversion of a number that does not fit the field is undefined behaviour, so
    // such a number is refused first, as the array reader refuses one.
    template <class M>
    static M readNumber(const nlohmann::json& json) {
        bool fits = true;
        if constexpr (std::is_floating_point_v<M>) {
            // Every integer the reader holds fits a float's range.
            fits = !json.is_number_float() ||
                   !(std::abs(json.get<double>()) > static_cast<double>(std::numeric_limits<M>::max()));
        } else if (json.is_number_unsigned()) {
            fits = std::in_range<M>(json.get<std::uint64_t>());
        } else if (json.is_number_integer()) {
            fits = std::in_range<M>(json.get<std::int64_t>());
        } else if (json.is_number_float()) {
            // Truncation keeps what lies strictly between the first values past each end.
            const double past = std::ldexp(1.0, std::numeric_limits<M>::digits);
            const double below = std::is_signed_v<M> ? -past - 1.0 : -1.0;
            const double value = json.get<double>();
            fits = value > below && value < past;
        }
        if (!fits) {
            throw std::out_of_range("Value was either too large or too small for its field: " + json.dump());
        }
        return json.get<M>();
    }
};

}  // namespace Brevant::Extensions
