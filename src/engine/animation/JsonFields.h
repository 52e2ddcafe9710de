#pragma once

#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

namespace Engine {

// Typed reads of the fields of the animation files (curves, clips, graphs, timelines). A field that is
// missing or of the wrong kind, or a number too large for a float, is an std::invalid_argument that
// names `what` (the file's thing being read) and the field.
class JsonFields {
public:
    // The parsed text; text that is no JSON is an error naming `what`.
    static nlohmann::json Parse(std::string_view text, std::string_view what);

    static const nlohmann::json& Member(const nlohmann::json& object, const char* key, std::string_view what);
    static const nlohmann::json& List(const nlohmann::json& object, const char* key, std::string_view what);
    // An empty list when the key is missing.
    static const nlohmann::json& ListOr(const nlohmann::json& object, const char* key, std::string_view what);

    static float Number(const nlohmann::json& value, std::string_view what);
    static float Number(const nlohmann::json& object, const char* key, std::string_view what);
    static float NumberOr(const nlohmann::json& object, const char* key, float fallback,
                          std::string_view what);
    static int IntegerOr(const nlohmann::json& object, const char* key, int fallback, std::string_view what);
    static bool BoolOr(const nlohmann::json& object, const char* key, bool fallback, std::string_view what);
    static std::string Text(const nlohmann::json& object, const char* key, std::string_view what);
    static std::string TextOr(const nlohmann::json& object, const char* key, std::string_view fallback,
                              std::string_view what);
};

}  // namespace Engine
