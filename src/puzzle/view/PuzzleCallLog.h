#pragma once

#include <cstdint>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Math.h"

namespace Brevant::Scenes::Puzzle {

// What a part of the presentation that does not draw yet was asked to do, in order: each operation's
// name with its values written out, so that the stage's wiring and the view's forwarding can be seen
// until the part itself is drawn.
class PuzzleCallLog {
public:
    struct Call {
        std::string operation;
        std::string values;
    };

    template <class... Values>
    void Add(std::string_view operation, const Values&... values) {
        std::ostringstream text;
        if constexpr (sizeof...(Values) > 0) {
            text.setf(std::ios::boolalpha);
            const char* separator = "";
            ((text << separator, put(text, values), separator = ","), ...);
        }
        calls_.push_back({std::string(operation), text.str()});
    }

    const std::vector<Call>& Calls() const { return calls_; }
    int32_t Count(std::string_view operation) const;
    // The values of the latest call of the operation; none when it was never called.
    std::optional<std::string> Last(std::string_view operation) const;
    void Clear() { calls_.clear(); }

private:
    template <class Value>
    static void put(std::ostringstream& text, const Value& value) {
        if constexpr (std::is_enum_v<Value>) {
            text << static_cast<int64_t>(value);
        } else {
            text << value;
        }
    }
    static void put(std::ostringstream& text, Engine::Vec2 value) { text << value.x << ' ' << value.y; }
    static void put(std::ostringstream& text, Engine::Vec3 value) {
        text << value.x << ' ' << value.y << ' ' << value.z;
    }

    static void put(std::ostringstream& text, const std::vector<int32_t>& values) {
        text << '[';
        for (size_t i = 0; i < values.size(); ++i) {
            text << (i ? " " : "") << values[i];
        }
        text << ']';
    }

    std::vector<Call> calls_;
};

}  // namespace Brevant::Scenes::Puzzle
