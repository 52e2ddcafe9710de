#pragma once

#include <nlohmann/json.hpp>

#include <stdexcept>
#include <string>
#include <string_view>

namespace Brevant::Extensions {

// The JSON object reader of records: fills a new T from a JSON object text through T's from_json.
// Fields the text leaves out keep T's defaults; keys T does not know are ignored. A text that is not
// well-formed JSON, or not an object, is an argument error (std::invalid_argument); errors of the
// record's own reading (a field of the wrong type) pass through as they are.
class JsonUtilityEx {
public:
    template <class T>
    static T FromJson(std::string_view json) {
        nlohmann::json document = Parse(json);
        if (!document.is_object()) {
            throw std::invalid_argument("JSON must represent an object type.");
        }
        T value{};
        document.get_to(value);
        return value;
    }

    // Throws std::invalid_argument with the reader's description when the text is not well-formed.
    static nlohmann::json Parse(std::string_view json);
};

}  // namespace Brevant::Extensions
