#pragma once

#include <stdexcept>
#include <string>

namespace Solvane::Crypto {

// The cipher refused its input: too short, not whole blocks, or bad padding (usually a wrong key).
class CryptographicError : public std::runtime_error {
public:
    explicit CryptographicError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace Solvane::Crypto
