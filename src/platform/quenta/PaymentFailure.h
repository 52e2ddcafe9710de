#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

namespace QuentaGameLib {

// A synchronous call that the service refused, with the service's error code.
class PaymentFailure : public std::runtime_error {
public:
    PaymentFailure(std::int32_t code, const std::string& description)
        : std::runtime_error(description), code_(code) {}

    std::int32_t Code() const { return code_; }

private:
    std::int32_t code_;
};

}  // namespace QuentaGameLib
