#pragma once

#include <nlohmann/json.hpp>

#include <cstdint>
#include <functional>
#include <string>

#include "platform/quenta/NativeAnswer.h"

namespace QuentaGameLib {

// The facades' end of an asynchronous native call: it logs the call and how it ended, reads the answer's JSON
// and hands on the record, or the failure's code and description.
class PaymentAnswer {
public:
    using OnFailure = std::function<void(std::int32_t code, const std::string& description)>;
    using OnRecord = std::function<void(const nlohmann::json& record)>;

    // The code of an answer that is not a JSON object, whichever way it came.
    static constexpr std::int32_t UnreadableAnswer = 1001;

    static NativeAnswer For(std::string method, OnRecord onRecord, OnFailure onFailure);
    // Calls onFailure when it is set.
    static void Fail(const OnFailure& onFailure, std::int32_t code, const std::string& description);
};

}  // namespace QuentaGameLib
