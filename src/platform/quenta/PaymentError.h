#pragma once

#include <cstdint>

namespace QuentaGameLib {

enum class ErrorLevelType : std::int32_t { Info = 0, Warning = 1, Error = 2 };

// What the service tells about one of its error codes ("error_code", "error_level").
struct PaymentError {
    std::int32_t error_code = 0;
    ErrorLevelType error_level = ErrorLevelType::Info;
};

}  // namespace QuentaGameLib
