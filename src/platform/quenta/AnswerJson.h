#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace QuentaGameLib {

// Reading the native side's answers: JSON objects whose numbers may come as text.
class AnswerJson {
public:
    // The object of an answer; none for text that is not a JSON object.
    static std::optional<nlohmann::json> Parse(const std::string& text);
    // An integer, also when sent as text; 0 when missing or not a whole 32-bit number.
    static std::int32_t Integer(const nlohmann::json& answer, const char* key);
    // A number, also when sent as text; 0 when missing or not a number.
    static double Number(const nlohmann::json& answer, const char* key);
    // A flag: true, a number other than 0, or the text "true" or "1"; false for anything else.
    static bool Flag(const nlohmann::json& answer, const char* key);
    // A text; a number is taken in decimal, anything else or nothing gives an empty text.
    static std::string Text(const nlohmann::json& answer, const char* key);
};

}  // namespace QuentaGameLib
