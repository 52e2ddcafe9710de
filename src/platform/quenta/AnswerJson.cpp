/*
 * Reads fields from JSON answers without failing on a missing key or an unexpected type. Parse
 * lets only objects through; the readers then look a key up, try the JSON types they accept in
 * turn, and otherwise return the type's zero or empty value, so a caller can't tell an absent
 * field from a real 0.
 */
#include "platform/quenta/AnswerJson.h"

#include "engine/core/WholeNumber.h"

namespace QuentaGameLib {

std::optional<nlohmann::json> AnswerJson::Parse(const std::string& text) {
    // Without exceptions: a parse error's message quotes the text, and answers carry tokens.
    nlohmann::json answer = nlohmann::json::parse(text, nullptr, false);
    // Valid JSON such as [1] or 5 is turned away too, since the readers look fields up by name.
    if (answer.is_discarded() || !answer.is_object()) {
        return std::nullopt;
    }
    return answer;
}

std::int32_t AnswerJson::Integer(const nlohmann::json& answer, const char* key) {
    auto found = answer.find(key);
    if (found == answer.end()) {
        return 0;
    }
    if (found->is_number_integer()) {
        // Read at 64 bits first so the range test sees the real value: 3000000000 gives 0 instead
        // of wrapping to -1294967296.
        const auto value = found->get<std::int64_t>();
        return value >= INT32_MIN && value <= INT32_MAX ? static_cast<std::int32_t>(value) : 0;
    }
    if (found->is_string()) {
        return Engine::WholeNumber<std::int32_t>(found->get_ref<const std::string&>()).value_or(0);
    }
    return 0;
}

double AnswerJson::Number(const nlohmann::json& answer, const char* key) {
    auto found = answer.find(key);
    if (found == answer.end()) {
        return 0.0;
    }
    if (found->is_number()) {
        return found->get<double>();
    }
    if (found->is_string()) {
        return Engine::WholeNumber<double>(found->get_ref<const std::string&>()).value_or(0.0);
    }
    return 0.0;
}

bool AnswerJson::Flag(const nlohmann::json& answer, const char* key) {
    auto found = answer.find(key);
    if (found == answer.end()) {
        return false;
    }
    if (found->is_boolean()) {
        return found->get<bool>();
    }
    if (found->is_number()) {
        return found->get<double>() != 0.0;
    }
    if (found->is_string()) {
        const std::string& text = found->get_ref<const std::string&>();
        // Text is matched exactly, so "TRUE" and "yes" both read as false.
        return text == "true" || text == "True" || text == "1";
    }
    return false;
}

std::string AnswerJson::Text(const nlohmann::json& answer, const char* key) {
    auto found = answer.find(key);
    if (found == answer.end()) {
        return {};
    }
    if (found->is_string()) {
        return found->get<std::string>();
    }
    // Only integers become text: 42 gives "42", while 4.5 falls through to the empty text.
    if (found->is_number_integer()) {
        return found->dump();
    }
    return {};
}

}  // namespace QuentaGameLib
