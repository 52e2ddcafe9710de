#pragma once

#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/TypeName.h"
#include "foundation/data/JsonUtilityEx.h"

namespace Brevant::Common::Utility {

// Reads JSON texts found inside server answers and master-data columns. Records go through the JSON
// object reader; bare arrays of numbers or flags are split and parsed here, and a bare array of records
// is read by wrapping it in an object. Numbers are read the same way whatever the device's locale.
class Json {
public:
    // The object a bare array of records is wrapped in.
    template <class T>
    struct Wrapper {
        std::vector<T> list;

        SOLVANE_RECORD(Wrapper, list)
    };

    // T is a record or a std::vector. Nothing for an empty or blank text, for an array with no elements,
    // for a malformed record text (logged) and for arrays of other element types than int32_t, uint32_t,
    // uint64_t, float and bool. In an array of uint32_t a piece that is not a number is left out; in the
    // others it throws std::invalid_argument (std::out_of_range when the number does not fit).
    template <class T>
    static std::optional<T> FromJson(std::string_view theJson);

    // A bare JSON array of records; " => " between a key and its value is read as ":". Empty for an empty
    // text; a malformed text throws std::invalid_argument.
    template <class T>
    static std::vector<T> ListFromJson(std::string_view json) {
        if (json.empty()) {
            return {};
        }
        return Extensions::JsonUtilityEx::FromJson<Wrapper<T>>(wrapList(json)).list;
    }

private:
    static bool isBlank(std::string_view text);
    // The ','-separated pieces between the brackets of an array text; nothing when it holds no element.
    static std::optional<std::vector<std::string_view>> arrayPieces(std::string_view text);
    static std::optional<uint32_t> tryParseUInt32(std::string_view piece);
    static int32_t parseInt32(std::string_view piece);
    static uint64_t parseUInt64(std::string_view piece);
    static float parseSingle(std::string_view piece);
    static bool parseBool(std::string_view piece);
    // A record text whose quotes all arrive escaped (\"key\":...) with the escapes taken off; any other
    // text as it is, so that escaped quotes inside the strings of plain JSON keep their meaning.
    static std::string unescapeQuotes(std::string_view text);
    static std::string wrapList(std::string_view json);
    static void logError(const std::string& typeName, const std::string& error, std::string_view source);

    template <class V>
    struct VectorElement {
        using type = void;
    };
    template <class E>
    struct VectorElement<std::vector<E>> {
        using type = E;
    };

    template <class E>
    static std::optional<std::vector<E>> parseArray(std::string_view theJson);
};

template <class T>
std::optional<T> Json::FromJson(std::string_view theJson) {
    if (isBlank(theJson)) {
        return std::nullopt;
    }
    using Element = typename VectorElement<T>::type;
    if constexpr (!std::is_void_v<Element>) {
        return parseArray<Element>(theJson);
    } else {
        try {
            return Extensions::JsonUtilityEx::FromJson<T>(unescapeQuotes(theJson));
        } catch (const std::invalid_argument& error) {
            logError(Engine::TypeName(typeid(T)), error.what(), theJson);
            return std::nullopt;
        }
    }
}

template <class E>
std::optional<std::vector<E>> Json::parseArray(std::string_view theJson) {
    constexpr bool kKnown = std::is_same_v<E, uint32_t> || std::is_same_v<E, int32_t> ||
                            std::is_same_v<E, uint64_t> || std::is_same_v<E, float> ||
                            std::is_same_v<E, bool>;
    if constexpr (!kKnown) {
        return std::nullopt;
    } else {
        std::optional<std::vector<std::string_view>> pieces = arrayPieces(theJson);
        if (!pieces) {
            return std::nullopt;
        }
        std::vector<E> values;
        values.reserve(pieces->size());
        for (std::string_view piece : *pieces) {
            if constexpr (std::is_same_v<E, uint32_t>) {
                if (std::optional<uint32_t> value = tryParseUInt32(piece)) {
                    values.push_back(*value);
                }
            } else if constexpr (std::is_same_v<E, int32_t>) {
                values.push_back(parseInt32(piece));
            } else if constexpr (std::is_same_v<E, uint64_t>) {
                values.push_back(parseUInt64(piece));
            } else if constexpr (std::is_same_v<E, float>) {
                values.push_back(parseSingle(piece));
            } else {
                values.push_back(parseBool(piece));
            }
        }
        return values;
    }
}

}  // namespace Brevant::Common::Utility
